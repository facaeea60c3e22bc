#version 110
// Two pictures (straight alpha, each with its inverted opacity as in prog_texture.fp), the second
// over the first, both over an opaque third: what the three drawn one after the other with
// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) would leave, written whole.
uniform sampler2D u_sam_tex;
uniform sampler2D u_sam_tex_2;
uniform sampler2D u_sam_tex_3;
uniform float u_flt_inv_alpha;
uniform float u_flt_inv_alpha_2;
varying vec2 v_v2_txc;
varying vec2 v_v2_txc_2;
varying vec2 v_v2_txc_3;

void main()
{
    vec4 a = texture2D(u_sam_tex, v_v2_txc);
    vec4 b = texture2D(u_sam_tex_2, v_v2_txc_2);
    vec3 base = texture2D(u_sam_tex_3, v_v2_txc_3).rgb;
    float aa = a.a * clamp(1.0 - u_flt_inv_alpha, 0.0, 1.0);
    float ba = b.a * clamp(1.0 - u_flt_inv_alpha_2, 0.0, 1.0);
    vec3 under = mix(base, a.rgb, aa);
    gl_FragColor = vec4(mix(under, b.rgb, ba), 1.0);
}

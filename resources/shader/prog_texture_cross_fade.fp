#version 110
// Two pictures (straight alpha, each with its inverted opacity as in prog_texture.fp), the second
// over the first, as one premultiplied colour: blended with (ONE, ONE_MINUS_SRC_ALPHA) it leaves
// what the two drawn one after the other with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) would leave.
uniform sampler2D u_sam_tex;
uniform sampler2D u_sam_tex_2;
uniform float u_flt_inv_alpha;
uniform float u_flt_inv_alpha_2;
varying vec2 v_v2_txc;
varying vec2 v_v2_txc_2;

void main()
{
    vec4 a = texture2D(u_sam_tex, v_v2_txc);
    vec4 b = texture2D(u_sam_tex_2, v_v2_txc_2);
    float aa = a.a * clamp(1.0 - u_flt_inv_alpha, 0.0, 1.0);
    float ba = b.a * clamp(1.0 - u_flt_inv_alpha_2, 0.0, 1.0);
    gl_FragColor = vec4(b.rgb * ba + a.rgb * (aa * (1.0 - ba)), ba + aa * (1.0 - ba));
}

// snapshot: renders the cluster offscreen for a scenario and writes the 1920 x 720 picture as PNG.
// The command line and the scenario lines are described in the help text below (snapshot --help)
// and in Snapshot.h.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "Snapshot.h"
#include "lib/OrvCli.h"
#include "platform/OrvPlatform.h"

static const OrvCliProgram mSnapshot_Program = {
    "snapshot",
    "usage: snapshot [-e LINE]... [SCENARIO-FILE]... [-o OUT.png]\n",
    "\n"
    "Renders the cluster offscreen for a scenario (main-board frames, head-unit documents, driven\n"
    "time) and writes the 1920 x 720 picture as a PNG. Lines given with -e and scenario files run in\n"
    "the order given; at least one of them or -o is needed.\n"
    "\n"
    "  -e LINE      one scenario line\n"
    "  -o OUT.png   writes the picture after the last line\n"
    "  -h, --help   this text\n"
    "  --version    the program's version\n"
    "\n"
    "Scenario lines ('#' starts a comment; the tick is driven, time passes only through them):\n"
    "  frame ID B0 .. B7 [CS]      a main-board frame, hexadecimal; the checksum is added unless given\n"
    "  set NAME VALUE [NAME VALUE]...  signals by name, as mb-sim --signals lists them\n"
    "  play FILE [BASE]            a drive script or candump log of mb-sim at its times (BASE: CAN\n"
    "                              identifier of frame 0x00, default 0x100)\n"
    "  doc SERVICE FILE [BINFILE]  a head-unit document (nav, music, radio, bluetooth, weather,\n"
    "                              account, notification, netradio, upgrade) and its binary part or a\n"
    "                              generated cover gen:jpeg:WxH[:SEED] / gen:png:WxH[:SEED]\n"
    "  json SERVICE TEXT...        the same with the document inline\n"
    "  wait MS | frames N | fps N | stall MS | tick T | restart | shot FILE\n"
    "Relative paths in a file are taken from its folder.\n"
    "\n"
    "Exit status: 0 on success, 1 for a bad scenario or a picture that cannot be written, 2 for a\n"
    "wrong command line.\n"
    "\n"
    "Environment (default in brackets):\n"
    "  DISPLAY      an X display for the OpenGL context (for example under xvfb-run) [required]\n"
    "  CLUSTER_DAMAGE, CLUSTER_SKIP_CLEAR, CLUSTER_OPAQUE_NOBLEND, CLUSTER_RELEASE_HIDDEN,\n"
    "  CLUSTER_TRIM_TRANSPARENT\n"
    "               0 switches the renderer's shortcut off, as for the cluster [1]\n"
    "  CLUSTER_PROFILE  1: prints the frame profiler's table [0]\n",
};

int main(int argc, char** argv)
{
    struct Step { bool inline_; std::string text; };
    std::vector<Step> steps;
    std::string out;
    static const struct option longOptions[] = {ORV_CLI_STD_OPTIONS, {nullptr, 0, nullptr, 0}};
    int c;
    // "-": scenario files come back in their place among the -e lines.
    while ((c = getopt_long(argc, argv, "-:e:o:h", longOptions, nullptr)) != -1) {
        if (c == 1) steps.push_back({false, optarg});
        else if (c == 'e') steps.push_back({true, optarg});
        else if (c == 'o') out = optarg;
        else return OrvCli_Common(&mSnapshot_Program, c, argv);
    }
    if (steps.empty() && out.empty()) return OrvCli_Fail(&mSnapshot_Program, "nothing to do: no scenario and no -o");

    // The working directory stays the caller's (scenario and picture paths are the caller's);
    // the resources are found through the executable's folder.
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) == nullptr) cwd[0] = '\0';
    for (Step& s : steps)
        if (!s.inline_ && s.text[0] != '/') s.text = std::string(cwd) + "/" + s.text;
    if (!out.empty() && out[0] != '/') out = std::string(cwd) + "/" + out;

    OrvPlat_InitProcess(argv[0]);  // enters the executable's folder, where ./Res/ lies
    if (!Snapshot_OpenOffscreen()) {
        fprintf(stderr, "snapshot: no display or no framebuffer objects\n");
        return 1;
    }
    Snapshot_Begin();
    int rc = 0;
    std::string err;
    for (const Step& s : steps) {
        bool ok = s.inline_ ? Snapshot_Command(s.text, cwd, &err) : Snapshot_RunFile(s.text, &err);
        if (!ok) {
            fprintf(stderr, "snapshot: %s\n", err.c_str());
            rc = 1;
            break;
        }
    }
    if (rc == 0 && !out.empty()) {
        if (Snapshot_WritePng(out, Snapshot_ReadPicture(), 1920, 720))
            printf("snapshot: %s after %u frames\n", out.c_str(), Snapshot_FrameCount());
        else {
            fprintf(stderr, "snapshot: cannot write %s\n", out.c_str());
            rc = 1;
        }
    }
    Snapshot_CloseOffscreen();
    return rc;
}

// Program entry: starts the main-board, display and head-unit tasks, waits until a window asks
// the application to quit, and stops them in a fixed order.
#include <cstdio>

#include "lib/OrvCli.h"

#include "OrvRender/Render.h"
#include "OrvTask/AppTasks.h"
#include "OrvTask/CduCommunication.h"
#include "platform/OrvPlatform.h"

int WinMain(OrvPlat_Instance* hInstance, OrvPlat_Instance* hPrevInstance, char* lpCmdLine, int nCmdShow)
{
    (void)hPrevInstance; (void)lpCmdLine; (void)nCmdShow;
    globHInstance = hInstance;

    AppTasks_Start(Render, CleanUpRender);

    while (OrvShared_Load(globAppQuit) != 1) OrvPlat_SleepMs(500);

    AppTasks_Stop();
    return 0;
}

// The cluster takes no options: it is set up by its environment.
static const OrvCliProgram mMain_Program = {
    "cluster",
    "usage: cluster [-h | --help | --version]\n",
    "\n"
    "The instrument cluster: the render window \"Render\" (1920 x 720 at 0, 0) and the frame-entry\n"
    "window \"ComCtrl\", fed by main-board frames (typed, or UDP datagrams on the bus address) and by\n"
    "a head unit over TCP. Resources are read from Res/ beside the program. Close a window, press\n"
    "Escape in it, or send SIGINT/SIGTERM to stop it (exit status 0).\n"
    "\n"
    "  -h, --help   this text\n"
    "  --version    the program's version\n"
    "\n"
    "Environment (default in brackets):\n"
    "  DISPLAY                   the X display both windows open on [required]\n"
    "  CLUSTER_HU_ADDR           head-unit server: ADDR, ADDR%ZONE, [ADDR%ZONE] or [ADDR%ZONE]:PORT,\n"
    "                            numeric IPv6 [[::1]:8090]\n"
    "  CLUSTER_MB_ADDR           main-board bus (UDP): [::1]:PORT, 127.0.0.1:PORT, localhost:PORT or\n"
    "                            PORT, loopback only [[::1]:8091]\n"
    "  CLUSTER_OTA_ROOT          folder standing in for / in the upgrade package and key paths [/]\n"
    "  CLUSTER_RESTART           1: start as after a restart, saved screen kept, no self test [0]\n"
    "  CLUSTER_FPS_CAP           frames per second, 1..1000; 0: unpaced, as fast as it draws [60]\n"
    "  CLUSTER_DAMAGE            0: draw every frame whole instead of the changed rectangles [1]\n"
    "  CLUSTER_PROFILE           1: print the frame profiler's table every 5 s and at exit [0]\n"
    "  CLUSTER_SKIP_CLEAR        0: clear the screen under the opaque page background too [1]\n"
    "  CLUSTER_OPAQUE_NOBLEND    0: blend pictures without transparency too [1]\n"
    "  CLUSTER_RELEASE_HIDDEN    0: keep hidden screens' picture sequences loaded [1]\n"
    "  CLUSTER_TRIM_TRANSPARENT  0: draw the transparent margins of the logo and self-test\n"
    "                            pictures too [1]\n",
};

// -1 to go on and start, else the exit status.
static int Main_ParseArgs(int argc, char** argv)
{
    static const struct option longOptions[] = {ORV_CLI_STD_OPTIONS, {nullptr, 0, nullptr, 0}};
    const int c = getopt_long(argc, argv, ":h", longOptions, nullptr);
    if (c != -1) return OrvCli_Common(&mMain_Program, c, argv);
    if (optind < argc) return OrvCli_Fail(&mMain_Program, "takes no arguments ('%s')", argv[optind]);
    return -1;
}

int main(int argc, char** argv)
{
    int status = Main_ParseArgs(argc, argv);
    if (status >= 0) return status;
    OrvPlat_Instance* instance = OrvPlat_InitProcess(argv[0]);
    // Ctrl-C and SIGTERM raise the same flag as closing a window: an orderly stop, exit code 0.
    OrvPlat_QuitOnSignals(&globAppQuit);
    // A restart holds the first frames back and skips the self test.
    globReboot = OrvPlat_IsRestart();
    if (globReboot == 1) printf("restart recognised (CLUSTER_RESTART=1)\n");
    // The head-unit server opens once the network bring-up has found IPv6 usable.
    char huHost[128], huPort[16];
    if (CDUC_Task_ListenAddress(huHost, sizeof(huHost), huPort, sizeof(huPort)))
        OrvPlat_StartNetworkBringUp(huHost, &globIpv6_NetworkInstalled);
    else
        printf("head-unit link: bad CLUSTER_HU_ADDR, the link stays down\n");
    return WinMain(instance, nullptr, nullptr, 0);
}

/* mb-sim: plays the main board. Sends the source frames of a drive script to the cluster's
 * main-board bus (UDP on the loopback) at the times the script gives, and prints the answer frames
 * the cluster sends back. The options and the drive-script language are described in the help
 * text below (mb-sim --help). */
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>


#include "DriveScript.h"
#include "SignalDoc.h"
#include "lib/OrvCli.h"
#include "Protocol/MainBoard_Bus.h"

namespace {

volatile sig_atomic_t gInterrupted = 0;

struct Options {
    const char* Addr = nullptr;
    double Factor = 1.0;
    long Repeat = 1;
    int Verbosity = 1;  // 0 quiet, 1 normal, 2 verbose
    bool CheckOnly = false;
    bool ListSignals = false;
    bool Dbc = false;
    bool Vss = false;
    UInt32 CanBase = DRIVE_CAN_BASE_DEFAULT;
    const char* LogPath = nullptr;
    std::string Iface = "can0";
    std::vector<std::string> Drives;
};

struct Totals {
    unsigned long Sent = 0, Expected = 0, Answers = 0, BadAnswers = 0, SendErrors = 0;
};

double NowMs()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

const OrvCliProgram kProgram = {
    "mb-sim",
    "usage: mb-sim [-a ADDR] [-x FACTOR] [-r COUNT] [-v | -q] [-n] [-b BASE] [-w LOG [-i IFACE]] DRIVE...\n"
    "       mb-sim --signals\n"
    "       mb-sim [-b BASE] --dbc\n"
    "       mb-sim [-b BASE] --vss\n",
    "\n"
    "Plays the main board: sends the frames of drive scripts or candump logs to the cluster's\n"
    "main-board bus (UDP) at their times and prints the answers the cluster sends back.\n"
    "\n"
    "  -a ADDR      the cluster's bus address (default $CLUSTER_MB_ADDR, else [::1]:8091)\n"
    "  -x FACTOR    time factor: 2 plays twice as fast, 0 sends without waiting (default 1)\n"
    "  -r COUNT     plays the drives COUNT times (0: until interrupted; default 1)\n"
    "  -v           prints every frame sent and every answer\n"
    "  -q           prints only the summary\n"
    "  -n           checks the drives and prints what they contain, sends nothing\n"
    "  -b BASE      CAN identifier of frame 0x00 in candump logs, the DBC file and --vss (default 0x100)\n"
    "  -w LOG       also writes the frames of the drives as a candump log, at the drives' times\n"
    "               (\"-\": standard output); with -n nothing is sent, so this converts a drive\n"
    "  -i IFACE     interface name written in the log (default can0)\n"
    "  --signals    lists every signal: frame, bits, accepted values, unit, value names, VSS path\n"
    "  --dbc        writes the frames and signals as a DBC file to standard output\n"
    "  --vss        writes the COVESA VSS mapping as JSON: VSS path -> DBC frame and signal, unit,\n"
    "               scale and value mapping\n"
    "  -h, --help   this text\n"
    "  --version    the program's version\n"
    "  DRIVE        a drive script or a candump log, or - for standard input; several play one\n"
    "               after the other\n"
    "\n"
    "By default each frame sent is printed, and an answer only when it differs from the previous one.\n"
    "Exit status: 0 when every frame that the cluster should accept was answered, 2 when answers are\n"
    "missing or malformed or the command line is wrong, 1 for a script error.\n"
    "\n"
    "Drive scripts: one line per moment; '#' starts a comment; blank lines are ignored.\n"
    "  TIME FRAME B0 B1 B2 B3 B4 B5 B6 B7 [REPEAT] [badsum]\n"
    "  TIME set NAME VALUE [NAME VALUE]... [REPEAT] [badsum]\n"
    "  TIME     ms from the start of the drive, or +N: N ms after the previous line's TIME\n"
    "  FRAME    frame number, two hex digits (00 to 0E; higher numbers are sent too, and refused)\n"
    "  Bn       data byte, two hex digits, or a ramp HH..HH from the first to the last send\n"
    "  NAME     a signal as --signals lists it (Speed, Gear, LeftModuleID, Indicator[6] ...), or its\n"
    "           VSS path (Vehicle.Speed, Vehicle.Powertrain.Transmission.SelectedGear ...)\n"
    "  VALUE    a decimal or 0x-hexadecimal number in the signal's unit, a value name in full\n"
    "           (MODULE_L_TRIP) or without its prefix (D for GEAR_D), or a ramp A..B of numbers;\n"
    "           with a VSS path, a value in VSS terms: its unit, true/false, 127 for Drive ...\n"
    "  REPEAT   every PERIOD for DURATION  (sends at TIME, TIME+PERIOD, ... up to TIME+DURATION)\n"
    "           every PERIOD times COUNT   (sends COUNT times, PERIOD ms apart)\n"
    "  badsum   sends a wrong checksum on purpose (the cluster refuses the frame)\n"
    "A set line changes its signals in the current bytes of their frames and sends each frame it\n"
    "changed; a signal carried under a selector's value sets the selector too. A value outside the\n"
    "field or an unknown name is refused with its line. Lines of the same time keep their order.\n"
    "  0      set WorkMode ON Gear D Battery 80\n"
    "  0      set Speed 0..120  every 100 for 10000\n"
    "\n"
    "Candump logs (\"(1700000000.250000) can0 100#0050007D01400900\", as candump -l and python-can\n"
    "write them) play the same way: each line is a frame at its time from the first line, its frame\n"
    "number the CAN identifier minus BASE. Vector ASC or BLF logs become candump logs with\n"
    "python-can: python3 -m can.logconvert trace.blf trace.log\n"
    "\n"
    "Environment:\n"
    "  CLUSTER_MB_ADDR   the bus address when -a is not given [[::1]:8091]\n",
};

// -1 to go on, else the exit status (help, version, usage error).
int ParseOptions(int argc, char** argv, Options* o)
{
    static const struct option longOptions[] = {{"signals", no_argument, nullptr, 'S'},
                                                {"dbc", no_argument, nullptr, 'D'},
                                                {"vss", no_argument, nullptr, 'V'},
                                                ORV_CLI_STD_OPTIONS,
                                                {nullptr, 0, nullptr, 0}};
    int c;
    while ((c = getopt_long(argc, argv, ":a:x:r:vqnb:w:i:h", longOptions, nullptr)) != -1) {
        char* end = nullptr;
        long base = 0;
        switch (c) {
        case 'S': o->ListSignals = true; break;
        case 'D': o->Dbc = true; break;
        case 'V': o->Vss = true; break;
        case 'b':
            // Room above the base for the fifteen frames within the 29-bit identifiers.
            if (!OrvCli_ParseLong(optarg, 0, 0x1FFFFFFF - 0xFF, &base))
                return OrvCli_Fail(&kProgram, "-b takes a CAN identifier up to 0x1FFFFF00, not '%s'", optarg);
            o->CanBase = (UInt32)base;
            break;
        case 'w': o->LogPath = optarg; break;
        case 'i': o->Iface = optarg; break;
        case 'a': o->Addr = optarg; break;
        case 'x':
            o->Factor = strtod(optarg, &end);
            if (*end != '\0' || *optarg == '\0' || !(o->Factor >= 0))
                return OrvCli_Fail(&kProgram, "-x takes a factor of 0 or more, not '%s'", optarg);
            break;
        case 'r':
            if (!OrvCli_ParseLong(optarg, 0, LONG_MAX, &o->Repeat))
                return OrvCli_Fail(&kProgram, "-r takes a count of 0 or more, not '%s'", optarg);
            break;
        case 'v': o->Verbosity = 2; break;
        case 'q': o->Verbosity = 0; break;
        case 'n': o->CheckOnly = true; break;
        default: return OrvCli_Common(&kProgram, c, argv);
        }
    }
    for (int i = optind; i < argc; i++) o->Drives.push_back(argv[i]);
    if (!o->ListSignals && !o->Dbc && !o->Vss && o->Drives.empty()) return OrvCli_Fail(&kProgram, "no drive given");
    return -1;
}

void PrintBytes(const UInt08* b, int n)
{
    for (int i = 0; i < n; i++) printf(" %02X", b[i]);
}

// The answer frame 0x00 as the main board reads it.
void PrintAnswerFields(const UInt08* d)
{
    printf("  (HmiDspState %u, RightSideState %u, PhoneCursor %u, OtaState %u, Music %u, Usb %u)",
           d[0] >> 6, d[1] & 7, d[1] >> 3, (d[0] >> 1) & 0x1F, d[0] & 1, d[2] & 1);
}

class Sender {
public:
    bool Open(const char* addrText)
    {
        struct sockaddr_storage addr;
        socklen_t len = 0;
        if (MB_BUS_ParseAddr(addrText, &addr, &len) != 0) return false;
        mFd = socket(addr.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (mFd < 0 || connect(mFd, reinterpret_cast<struct sockaddr*>(&addr), len) != 0) {
            fprintf(stderr, "mb-sim: cannot reach %s: %s\n", addrText, strerror(errno));
            return false;
        }
        mAddr = addrText;
        return true;
    }

    void Send(const DriveFrame& f, double atMs, const Options& o, Totals* t)
    {
        UInt08 dgram[MB_BUS_DGRAM_LEN];
        MB_BUS_PackFrame(f.Frame, f.Data, dgram);
        if (f.BadSum) dgram[9] = (UInt08)(dgram[9] + 1);
        if (send(mFd, dgram, sizeof dgram, 0) != (ssize_t)sizeof dgram) {
            ReportSendError(t);
            return;
        }
        t->Sent++;
        if (!f.BadSum && f.Frame <= 0x0E) t->Expected++;
        if (o.Verbosity >= 1) {
            printf("%8.0f ms  tx F_0x%02X", atMs, f.Frame);
            PrintBytes(f.Data, 8);
            printf("  sum %02X%s\n", dgram[9], f.BadSum ? " (bad on purpose)" : "");
        }
    }

    // Reads answers until untilMs (monotonic) has come, or, with caughtUp, until every frame sent
    // that the cluster should accept has had its answer.
    void Receive(double untilMs, bool caughtUp, double startMs, const Options& o, Totals* t)
    {
        for (;;) {
            if (caughtUp && t->Answers + t->BadAnswers >= t->Expected) return;
            double left = untilMs - NowMs();
            struct pollfd p = {mFd, POLLIN, 0};
            int r = poll(&p, 1, left > 0 ? (int)(left + 0.999) : 0);
            if (r < 0 && errno == EINTR) {
                if (gInterrupted) return;
                continue;
            }
            if (r <= 0) return;
            UInt08 buf[64];
            ssize_t n = recv(mFd, buf, sizeof buf, MSG_DONTWAIT);
            if (n < 0) {
                if (errno == ECONNREFUSED) ReportRefused();
                continue;
            }
            Answer(buf, (int)n, NowMs() - startMs, o, t);
        }
    }

private:
    void ReportSendError(Totals* t)
    {
        t->SendErrors++;
        if (errno == ECONNREFUSED) ReportRefused();
        else if (t->SendErrors == 1) fprintf(stderr, "mb-sim: send failure: %s\n", strerror(errno));
    }

    void ReportRefused()
    {
        if (!mRefusedShown) fprintf(stderr, "mb-sim: nothing listens at %s (is the cluster running?)\n", mAddr);
        mRefusedShown = true;
    }

    void Answer(const UInt08* buf, int n, double atMs, const Options& o, Totals* t)
    {
        bool good = n == MB_BUS_DGRAM_LEN && buf[0] == 0x00 && MB_BUS_Checksum(buf[0], buf + 1) == buf[9];
        if (!good) {
            t->BadAnswers++;
            printf("%8.0f ms  rx bad answer of %d bytes:", atMs, n);
            PrintBytes(buf, n < 16 ? n : 16);
            printf("\n");
            return;
        }
        t->Answers++;
        bool changed = !mHaveLast || memcmp(mLast, buf, MB_BUS_DGRAM_LEN) != 0;
        memcpy(mLast, buf, MB_BUS_DGRAM_LEN);
        mHaveLast = true;
        if (o.Verbosity == 2 || (o.Verbosity == 1 && changed)) {
            printf("%8.0f ms  rx answer 0x00:", atMs);
            PrintBytes(buf + 1, 8);
            printf("  sum %02X", buf[9]);
            PrintAnswerFields(buf + 1);
            printf("\n");
        }
    }

    int mFd = -1;
    const char* mAddr = "";
    bool mRefusedShown = false;
    bool mHaveLast = false;
    UInt08 mLast[MB_BUS_DGRAM_LEN] = {};
};

void Describe(FILE* out, const std::string& path, const std::vector<DriveFrame>& frames)
{
    unsigned counts[256] = {};
    for (const DriveFrame& f : frames) counts[f.Frame]++;
    fprintf(out, "%s: %zu frames over %.1f s;", path.c_str(), frames.size(),
            frames.empty() ? 0.0 : frames.back().TimeMs / 1000.0);
    for (int i = 0; i < 256; i++)
        if (counts[i] != 0) fprintf(out, " F_0x%02X x%u", i, counts[i]);
    fprintf(out, "\n");
}

// The drives one after the other, as they are played once, in candump form from the time now.
bool WriteLog(const Options& o, const std::vector<std::vector<DriveFrame>>& drives)
{
    bool toStdout = strcmp(o.LogPath, "-") == 0;
    FILE* f = toStdout ? stdout : fopen(o.LogPath, "w");
    if (f == nullptr) {
        fprintf(stderr, "mb-sim: cannot write %s: %s\n", o.LogPath, strerror(errno));
        return false;
    }
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    double start = (double)now.tv_sec + now.tv_nsec / 1e9;
    for (const std::vector<DriveFrame>& frames : drives) {
        DriveScript_WriteCandump(f, frames, o.CanBase, o.Iface, start);
        if (!frames.empty()) start += frames.back().TimeMs / 1000.0;
    }
    bool ok = fflush(f) == 0 && !ferror(f);
    if (!toStdout) ok = fclose(f) == 0 && ok;
    if (!ok) fprintf(stderr, "mb-sim: cannot write %s\n", o.LogPath);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    Options o;
    int status = ParseOptions(argc, argv, &o);
    if (status >= 0) return status;
    if (o.ListSignals) SignalDoc_WriteList(stdout);
    if (o.Dbc) SignalDoc_WriteDbc(stdout, o.CanBase);
    if (o.Vss && !SignalDoc_WriteVss(stdout, o.CanBase)) return 1;
    if (o.ListSignals || o.Dbc || o.Vss) return 0;
    std::vector<std::vector<DriveFrame>> drives;
    for (const std::string& path : o.Drives) {
        std::vector<DriveFrame> frames;
        std::string error;
        if (!DriveScript_Load(path, o.CanBase, &frames, &error)) {
            fprintf(stderr, "mb-sim: %s\n", error.c_str());
            return 1;
        }
        // With the log on standard output, the descriptions go to standard error.
        if (o.CheckOnly) Describe(o.LogPath != nullptr && strcmp(o.LogPath, "-") == 0 ? stderr : stdout, path, frames);
        drives.push_back(std::move(frames));
    }
    if (o.LogPath != nullptr && !WriteLog(o, drives)) return 1;
    if (o.CheckOnly) return 0;

    const char* addr = o.Addr != nullptr ? o.Addr : MB_BUS_ConfiguredAddr();
    Sender sender;
    if (!sender.Open(addr)) return 1;
    signal(SIGINT, [](int) { gInterrupted = 1; });
    signal(SIGPIPE, SIG_IGN);

    Totals t;
    double start = NowMs();
    double driveStart = start;
    for (long round = 0; (o.Repeat == 0 || round < o.Repeat) && !gInterrupted; round++) {
        for (size_t d = 0; d < drives.size() && !gInterrupted; d++) {
            UInt32 lastTime = 0;
            for (const DriveFrame& f : drives[d]) {
                if (o.Factor > 0) sender.Receive(driveStart + f.TimeMs / o.Factor, false, start, o, &t);
                if (gInterrupted) break;
                sender.Send(f, NowMs() - start, o, &t);
                // Without waiting, go in lock-step with the answers, so that nothing is lost to a
                // full receive queue.
                if (o.Factor == 0) sender.Receive(NowMs() + 200, true, start, o, &t);
                lastTime = f.TimeMs;
            }
            driveStart += o.Factor > 0 ? lastTime / o.Factor : 0;
            if (o.Factor == 0) driveStart = NowMs();
        }
    }
    // The answers to the last frames.
    sender.Receive(NowMs() + 500, true, start, o, &t);

    unsigned long missing = t.Expected > t.Answers ? t.Expected - t.Answers : 0;
    printf("mb-sim: sent %lu frames in %.1f s, %lu answers, %lu bad, %lu missing\n", t.Sent,
           (NowMs() - start) / 1000.0, t.Answers, t.BadAnswers, missing);
    return (missing == 0 && t.BadAnswers == 0 && t.SendErrors == 0) ? 0 : 2;
}

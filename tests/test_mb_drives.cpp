// Drive scripts of mb-sim: how lines, repeats and ramps expand; what a bad line is told; that the
// example drives, decoded by the real codec, really put the car into the states they describe;
// and mb-sim itself playing a drive onto the bus and reading every answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <cjson/cJSON.h>
#include <cmath>

#include "DriveScript.h"
#include "support/MbSignalSnapshot.h"
#include "Protocol/MainBoard_Bus.h"
#include "Protocol/MainBoard_IIC_App.h"
#include "Protocol/MainBoard_IIC_Sys.h"

extern char** environ;

namespace {

std::vector<DriveFrame> Parse(const std::string& text)
{
    std::vector<DriveFrame> frames;
    std::string error;
    EXPECT_TRUE(DriveScript_Parse(text, "drive", &frames, &error)) << error;
    return frames;
}

std::vector<UInt08> Data(const DriveFrame& f) { return std::vector<UInt08>(f.Data, f.Data + 8); }

}  // namespace

TEST(DriveScript, RampGoesEvenlyFromFirstToLastSend)
{
    auto frames = Parse("0 00 00..78 50 00 7D 01 40 09 00 every 100 for 10000\n");
    ASSERT_EQ(frames.size(), 101u);
    EXPECT_EQ(frames.front().TimeMs, 0u);
    EXPECT_EQ(frames.back().TimeMs, 10000u);
    EXPECT_EQ(frames[0].Data[0], 0x00);
    EXPECT_EQ(frames[50].Data[0], 0x3C);
    EXPECT_EQ(frames[100].Data[0], 0x78);
    for (const DriveFrame& f : frames) {
        EXPECT_EQ(f.Frame, 0x00);
        EXPECT_EQ(std::vector<UInt08>(f.Data + 1, f.Data + 8),
                  std::vector<UInt08>({0x50, 0x00, 0x7D, 0x01, 0x40, 0x09, 0x00}));
    }
    // Downwards, several ramps in one line, rounding to the nearest value.
    frames = Parse("0 05 00 00 00 00 8C..50 28..0F 00 03..00 every 100 times 3\n");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(Data(frames[1]), std::vector<UInt08>({0, 0, 0, 0, 0x6E, 0x1C, 0, 0x02}));  // 110, 27.5 -> 28, 1.5 -> 2
    EXPECT_EQ(Data(frames[2]), std::vector<UInt08>({0, 0, 0, 0, 0x50, 0x0F, 0, 0x00}));
    // A ramp on a single send is its first value.
    frames = Parse("5 00 10..20 00 00 00 00 00 00 00\n");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Data[0], 0x10);
}

TEST(DriveScript, LinesMergeByTimeAndRelativeTimesFollowThePreviousLine)
{
    auto frames = Parse(
        "# indicator blinking while speed frames go on\n"
        "\n"
        "1000 00 30 00 00 00 00 00 00 00 every 300 times 3   # 1000 1300 1600\n"
        "1000 01 00 00 00 00 00 00 40 00 every 800 times 2   # 1000 1800\n"
        "+400 01 00 00 00 00 00 00 00 00 every 800 times 2   # 1400 2200\n"
        "0    02 00 00 00 00 00 00 00 00 badsum\n");
    std::vector<std::pair<UInt32, int>> order;
    for (const DriveFrame& f : frames) order.push_back({f.TimeMs, f.Frame});
    const std::vector<std::pair<UInt32, int>> expected = {
        {0, 2}, {1000, 0}, {1000, 1}, {1300, 0}, {1400, 1}, {1600, 0}, {1800, 1}, {2200, 1}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(frames[0].BadSum);
    EXPECT_FALSE(frames[1].BadSum);
    EXPECT_EQ(frames[0].Line, 6);
    EXPECT_EQ(frames[4].Data[6], 0x00);
    EXPECT_EQ(frames[2].Data[6], 0x40);
}

TEST(DriveScript, BadLinesAreReportedWithTheirLine)
{
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"0 00 00 00 00", "expected: TIME FRAME and eight bytes"},
        {"t 00 00 00 00 00 00 00 00 00", "bad time"},
        {"-5 00 00 00 00 00 00 00 00 00", "bad time"},
        {"0 0G 00 00 00 00 00 00 00 00", "bad frame number"},
        {"0 100 00 00 00 00 00 00 00 00", "bad frame number"},
        {"0 00 5 00 00 00 00 00 00 00", "bad byte \"5\""},
        {"0 00 00..7 00 00 00 00 00 00 00", "bad byte"},
        {"0 00 00 00 00 00 00 00 00 00 every 0 for 100", "bad period"},
        {"0 00 00 00 00 00 00 00 00 00 every 100", "every PERIOD for DURATION"},
        {"0 00 00 00 00 00 00 00 00 00 every 100 sometimes 3", "every PERIOD for DURATION"},
        {"0 00 00 00 00 00 00 00 00 00 every 10 times 0", "bad count"},
        {"0 00 00 00 00 00 00 00 00 00 every 10 times 2 every 10 times 2", "expected one"},
        {"0 00 00 00 00 00 00 00 00 00 loudly", "unexpected \"loudly\""},
        {"0 00 00 00 00 00 00 00 00 00 every 1 for 4294967295", "drive longer than 1000000 frames"},
        {"4294967295 00 00 00 00 00 00 00 00 00 every 1 times 2", "drive longer than 2^32 ms"},
        {"0 set Sped 120", "unknown signal \"Sped\""},
        {"0 set Speed", "expected: TIME set NAME VALUE"},
        {"0 set Speed 120 Gear", "no value for Gear"},
        {"0 set Speed 256", "bad value \"256\" of Speed"},
        {"0 set Power 121", "bad value \"121\" of Power"},
        {"0 set Gear Q", "bad value \"Q\" of Gear"},
        {"0 set Speed 0..300 every 10 times 3", "bad value \"0..300\""},
        {"0 set Speed 10 every 10", "every PERIOD for DURATION"},
        // Numbers past their range are refused with their line, never clamped and computed with
        // (a fuzzer found the first: the value overflowed on its way to the raw number).
        {"44000 set Speed 0 Power 1111111111111111111111111111111111",
         "bad value \"1111111111111111111111111111111111\" of Power: number out of range"},
        {"0 set Power -9223372036854775809", "number out of range"},
        {"0 set Power -9223372036854775808", "outside the field"},
        {"0 set Power 9223372036854775807..0 every 10 times 2", "outside the field"},
        {"0 set Speed 0x10000000000000000", "number out of range"},
        {"4294967296 00 00 00 00 00 00 00 00 00", "bad time"},
        {"18446744073709551617 00 00 00 00 00 00 00 00 00", "bad time"},
        {"+4294967296 00 00 00 00 00 00 00 00 00", "bad time"},
        {"+5 00 00 00 00 00 00 00 00 00 every 4294967296 times 2", "bad period"},
        {"0 00 00 00 00 00 00 00 00 00 every 1 for 4294967296", "bad duration"},
        {"0 00 00 00 00 00 00 00 00 00 every 1 times 1000001", "bad count"},
        {"0 00 00 00 00 00 00 00 00 00 every 1 times -1", "bad count"},
        {"0 00 00 00 00 00 00 00 00 00 every +1 times 2", "bad period"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<DriveFrame> frames;
        std::string error;
        std::string text = std::string("# first line\n0 00 00 00 00 00 00 00 00 00\n") + c.line + "\n";
        EXPECT_FALSE(DriveScript_Parse(text, "my.drive", &frames, &error));
        EXPECT_EQ(error.rfind("my.drive:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(frames.empty());
    }
}

namespace {

struct Sent { UInt32 time; int frame; std::vector<UInt08> data; };
bool operator==(const Sent& a, const Sent& b) { return a.time == b.time && a.frame == b.frame && a.data == b.data; }
std::ostream& operator<<(std::ostream& o, const Sent& s)
{
    o << s.time << " F" << s.frame << ":";
    for (UInt08 b : s.data) o << " " << (int)b;
    return o;
}

std::vector<Sent> Sends(const std::vector<DriveFrame>& frames)
{
    std::vector<Sent> out;
    for (const DriveFrame& f : frames) out.push_back({f.TimeMs, f.Frame, Data(f)});
    return out;
}

}  // namespace

TEST(DriveScript, SignalLinesChangeTheCurrentBytesAndSendTheFramesTheyChange)
{
    struct Case { const char* what; const char* text; std::vector<Sent> sent; };
    const Case cases[] = {
        {"one signal into a frame never sent", "0 set Speed 120\n", {{0, 0x00, {0x78, 0, 0, 0, 0, 0, 0, 0}}}},
        {"on top of the bytes of the last raw frame",
         "0 00 00 50 00 7D 04 40 09 00\n+500 set Gear D\n",
         {{0, 0x00, {0, 0x50, 0, 0x7D, 0x04, 0x40, 0x09, 0}}, {500, 0x00, {0, 0x50, 0, 0x7D, 0x01, 0x40, 0x09, 0}}}},
        {"value names with and without prefix, two frames in frame order",
         "0 set LeftModuleID MODULE_L_TRIP WorkMode ON\n",
         {{0, 0x00, {0, 0, 0, 0, 0, 0, 0x08, 0}}, {0, 0x04, {0x04, 0, 0, 0, 0, 0, 0, 0}}}},
        {"a ramp on the signal's scale",
         "0 set Power -250..250 every 100 times 3\n",
         {{0, 0x00, {0, 0, 0, 0x00, 0, 0, 0, 0}}, {100, 0x00, {0, 0, 0, 0x7D, 0, 0, 0, 0}},
          {200, 0x00, {0, 0, 0, 0xFA, 0, 0, 0, 0}}}},
        {"overlapping lines see each other's changes",
         "0 set Speed 10 every 100 times 2\n50 set Battery 80\n",
         {{0, 0x00, {10, 0, 0, 0, 0, 0, 0, 0}}, {50, 0x00, {10, 80, 0, 0, 0, 0, 0, 0}},
          {100, 0x00, {10, 80, 0, 0, 0, 0, 0, 0}}}},
        {"a selected signal sets its selector",
         "0 set ChargingTimeNeed 90\n", {{0, 0x04, {0, 0, 0, 0, 0x0F, 0, 0x00, 0x5A}}}},
        {"a colour kept in frame 0B is sent with frame 0C that decodes it",
         "0 0C 00 00 00 00 01 00 00 00\n10 set RadarColorF0 3\n",
         {{0, 0x0C, {0, 0, 0, 0, 1, 0, 0, 0}}, {10, 0x0B, {0, 0, 3, 0, 0, 0, 0, 0}}, {10, 0x0C, {0, 0, 0, 0, 1, 0, 0, 0}}}},
        {"a refused frame does not change the current bytes",
         "0 set Speed 50 badsum\n10 set Battery 1\n",
         {{0, 0x00, {50, 0, 0, 0, 0, 0, 0, 0}}, {10, 0x00, {0, 1, 0, 0, 0, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sends(Parse(c.text)), c.sent);
    }
}

TEST(DriveScript, TheFrameBoundCountsTheFramesSentNotTheLines)
{
    // One signal line that sends frames 0x00 and 0x02, then one raw frame: three frames from two
    // lines. A fuzzer found the raw frame slipping past a bound the signal line had reached.
    const std::string text = "0 set Speed 10 Temperature 20\n0 01 00 00 00 00 00 00 00 00\n";
    struct Case { size_t bound; bool ok; };
    for (const Case& c : {Case{3, true}, Case{2, false}, Case{1, false}}) {
        SCOPED_TRACE(c.bound);
        std::vector<DriveFrame> frames;
        std::string error;
        EXPECT_EQ(DriveScript_Parse(text, "my.drive", &frames, &error, c.bound), c.ok) << error;
        EXPECT_LE(frames.size(), c.bound);
        if (c.ok) {
            EXPECT_EQ(frames.size(), 3u);
        } else {
            EXPECT_NE(error.find("drive longer than " + std::to_string(c.bound) + " frames"), std::string::npos) << error;
        }
    }
}

TEST(Candump, ALogReadsBackAsTheFramesItWasWrittenFrom)
{
    std::vector<DriveFrame> drive;
    std::string error;
    ASSERT_TRUE(DriveScript_Load(std::string(MB_DRIVES_DIR) + "/city.drive", DRIVE_CAN_BASE_DEFAULT, &drive, &error)) << error;
    for (UInt32 base : {0x100u, 0x18FF0000u}) {
        SCOPED_TRACE(base);
        char* text = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&text, &size);
        DriveScript_WriteCandump(out, drive, base, "vcan0", 1765000000.5);
        fclose(out);
        std::string log(text, size);
        free(text);
        EXPECT_TRUE(DriveScript_IsCandump(log));
        EXPECT_EQ(log.rfind(base == 0x100 ? "(1765000000.500000) vcan0 102#2EFE051A76000000\n"
                                          : "(1765000000.500000) vcan0 18FF0002#2EFE051A76000000\n", 0), 0u) << log.substr(0, 80);
        std::vector<DriveFrame> back;
        ASSERT_TRUE(DriveScript_ParseCandump(log, "city.log", base, &back, &error)) << error;
        EXPECT_EQ(Sends(back), Sends(drive));
    }
    // Times count from the first line; blank lines and comments are skipped.
    std::vector<DriveFrame> frames;
    ASSERT_TRUE(DriveScript_ParseCandump("# recorded\n(100.250000) can0 10B#0000000000000000\n\n"
                                         "(101.000400) can1 100#7800000000000000\n", "x.log", 0x100, &frames, &error)) << error;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].Frame, 0x0B);
    EXPECT_EQ(frames[1].TimeMs, 750u);
    EXPECT_EQ(frames[1].Data[0], 0x78);
    EXPECT_EQ(frames[1].Line, 4);
}

TEST(Candump, BadLinesAreReportedWithTheirLine)
{
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"(1.0) can0", "expected: (SECONDS) INTERFACE ID#DATA"},
        {"(x) can0 100#0000000000000000", "bad time"},
        {"(0.5) can0 100#0000000000000000", "time goes backwards"},
        {"(2.0) can0 0FF#0000000000000000", "not a frame of base"},
        {"(2.0) can0 200#0000000000000000", "not a frame of base"},
        {"(2.0) can0 100#00000000000000", "eight data bytes"},
        {"(2.0) can0 100#R", "remote and CAN FD"},
        {"(2.0) can0 100##10000000000000000", "remote and CAN FD"},
        {"(2.0) can0 1000#0000000000000000", "bad frame"},
        {"(2.0) can0 100#00000000000000GG", "bad data"},
        {"(2.0) can0 100#+0000000000000000", "eight data bytes"},
        {"(2.0) can0 100#+000000000000000", "bad data"},
        {"(2.0) can0 FFFFFFFF#0000000000000000", "not a frame of base"},
        {"(5e6) can0 100#0000000000000000", "longer than 2^32 ms"},
        {"(1e999) can0 100#0000000000000000", "bad time"},
        {"(nan) can0 100#0000000000000000", "bad time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<DriveFrame> frames;
        std::string error;
        std::string text = std::string("(1.0) can0 100#0000000000000000\n") + c.line + "\n";
        EXPECT_FALSE(DriveScript_ParseCandump(text, "my.log", 0x100, &frames, &error));
        EXPECT_EQ(error.rfind("my.log:2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Back from the line before though not from the first (a fuzzer found it: the frames came out
    // in the log's order, not in time order).
    std::vector<DriveFrame> frames;
    std::string error;
    EXPECT_FALSE(DriveScript_ParseCandump("(1.0) can0 100#0000000000000000\n(213.5) can0 100#0000000000000000\n"
                                          "(13.8) can0 100#0000000000000000\n",
                                          "my.log", 0x100, &frames, &error));
    EXPECT_EQ(error, "my.log:3: time goes backwards");
    EXPECT_TRUE(frames.empty());
    // An infinite time on the first line as well (a fuzzer found it: infinity less infinity made a
    // frame time that is not a number).
    EXPECT_FALSE(DriveScript_ParseCandump("(1.E1025) can0 100#0000000000000000\n(1.E1025) can0 100#0000000000000000\n",
                                          "my.log", 0x100, &frames, &error));
    EXPECT_EQ(error.rfind("my.log:1: bad time", 0), 0u) << error;
}

// ---- The example drives, decoded by the codec ------------------------------------------------

namespace {

std::string DrivePath(const char* name) { return std::string(MB_DRIVES_DIR) + "/" + name; }

void ResetCar()
{
    memset(srcDataBuf, 0, sizeof srcDataBuf);
    MB_IIC_SetInitialValue();
}

// Sends every frame of a drive through the checksum check and the decoder, as the bus does, and
// lets `after` look at the signals at each moment of the drive, once all frames of that moment are
// in (`after` gets the last of them).
void Play(const char* name, const std::function<void(const DriveFrame&)>& after)
{
    std::vector<DriveFrame> frames;
    std::string error;
    ASSERT_TRUE(DriveScript_Load(DrivePath(name), DRIVE_CAN_BASE_DEFAULT, &frames, &error)) << error;
    ASSERT_FALSE(frames.empty());
    ResetCar();
    for (size_t k = 0; k < frames.size(); k++) {
        const DriveFrame& f = frames[k];
        UInt08 dgram[MB_BUS_DGRAM_LEN];
        MB_BUS_PackFrame(f.Frame, f.Data, dgram);
        ASSERT_EQ(MB_IIC_VerifyAndStore(dgram[0], dgram + 1), 0) << name << " line " << f.Line;
        MB_IIC_DecodeData(dgram[0]);
        if (k + 1 == frames.size() || frames[k + 1].TimeMs != f.TimeMs) after(f);
    }
}

// The values a signal took, in order, without repeats.
struct Trace {
    std::vector<long> values;
    void Add(long v) { if (values.empty() || values.back() != v) values.push_back(v); }
    long Max() const { return *std::max_element(values.begin(), values.end()); }
    long Min() const { return *std::min_element(values.begin(), values.end()); }
};

}  // namespace

TEST(ExampleDrives, StartUpPowersOnAndEngagesDrive)
{
    Trace mode, hint, belt, door, ready;
    Play("startup.drive", [&](const DriveFrame&) {
        mode.Add(WorkMode);
        hint.Add(HintID);
        door.Add(Indicator[5].value & 0x01);
        belt.Add((Indicator[5].value & 0x80) != 0);
        ready.Add((Indicator[7].value & 0x04) != 0);
    });
    EXPECT_EQ(mode.values, std::vector<long>({WORK_MODE_OFF, WORK_MODE_ON}));
    EXPECT_EQ(hint.values, std::vector<long>({ID_HINT_NONE, ID_HINT_POWER_READY, ID_HINT_NONE}));
    EXPECT_EQ(door.values, std::vector<long>({0, 1, 0}));
    EXPECT_EQ(belt.values, std::vector<long>({0, 1, 0}));
    EXPECT_EQ(ready.values, std::vector<long>({0, 1}));
    EXPECT_EQ(Gear, GEAR_D);
    EXPECT_EQ(Battery, 80);
    EXPECT_EQ(TripRange, 320);
    EXPECT_EQ(DateDay, 15);
    EXPECT_EQ(DateMonth, 6);
    EXPECT_EQ(DateYear, 2026);
    EXPECT_EQ(SysTimeOfDayInMin, 8 * 60 + 31);
    EXPECT_EQ(Temperature, 18);
    EXPECT_EQ(Odo, 12345u);
    EXPECT_EQ(LeftModuleID, MODULE_L_TRIP);
    EXPECT_EQ(RightModuleID, MODULE_R_CLOCK);
    EXPECT_EQ(TirePressureLF, 25);
    EXPECT_EQ(TireBits.value, 0);
    EXPECT_EQ(VehicleColorCfg, VehicleColor_White);
}

TEST(ExampleDrives, CityDriveSpeedsSignalsAndObeysTheLimits)
{
    Trace speed, limit, left, right, emphasis, aheadY, gear;
    bool redWhileFast = false;
    Play("city.drive", [&](const DriveFrame&) {
        speed.Add(Speed);
        limit.Add(SpeedLimit);
        gear.Add(Gear);
        left.Add((Indicator[6].value & 0x40) != 0);
        right.Add((Indicator[6].value & 0x80) != 0);
        emphasis.Add((Indicator[0].value & 0x40) != 0);
        if (ForwardVehicle1X == 0) aheadY.Add(ForwardVehicle1Y);
        if (Speed > SpeedWarn && SpeedWarn != 0) redWhileFast = true;
        EXPECT_EQ(WorkMode, WORK_MODE_ON);
        EXPECT_EQ(Indicator[6].value & 0x30, 0x20) << "automatic low beam throughout";
    });
    EXPECT_EQ(speed.Max(), 56);
    EXPECT_TRUE(redWhileFast) << "the speed passes the warning speed of 55";
    EXPECT_EQ(limit.values, std::vector<long>({50, 30}));
    EXPECT_EQ(gear.values, std::vector<long>({GEAR_P, GEAR_D, GEAR_P}));
    EXPECT_EQ(left.values.size(), 11u) << "five flashes of the left indicator";
    EXPECT_EQ(right.values.size(), 11u);
    EXPECT_EQ(emphasis.values, std::vector<long>({0, 1, 0, 1, 0}));
    EXPECT_EQ(aheadY.values.front(), 60);
    EXPECT_EQ(aheadY.values.back(), 30);
    EXPECT_EQ(ForwardVehicle1X, 127) << "the car ahead has turned off";
    EXPECT_EQ(Speed, 0);
    EXPECT_EQ(TripRange, 318);
    // The road: four lines, straight, 60 m ahead.
    EXPECT_EQ(TrafficLaneStatus_L, 2);
    EXPECT_EQ(TrafficLaneStatus_RR, 1);
    EXPECT_EQ(TrafficLaneParam0_L, -18);
    EXPECT_EQ(TrafficLaneParam0_RR, 54);
    EXPECT_EQ(TrafficLaneParam1, 0);
    EXPECT_EQ(TrafficLaneParam2, 0);
    EXPECT_EQ(TrafficLaneParam3, 0);
    for (UInt08 len : {LaneLength_LL, LaneLength_L, LaneLength_R, LaneLength_RR}) EXPECT_EQ(len, 60);
}

TEST(ExampleDrives, ReversingShowsTheRearRadarClosingInGreenYellowRed)
{
    Trace colour, spacing, distance, alarm;
    bool radarInReverse = false;
    auto band = [](long d) { return d >= 80 ? 3 : d >= 40 ? 2 : 1; };  // green, yellow, red
    Play("reverse.drive", [&](const DriveFrame&) {
        colour.Add(RadarColorB2);
        spacing.Add(RadarSpacingB2);
        distance.Add(RadarDistance);
        alarm.Add(RadarAlarm);
        if (Gear == GEAR_R && RadarAlarm == 1 && RadarPriority == RADAR_PRIORITY_TAIL) radarInReverse = true;
        EXPECT_EQ(RadarColorB2, RadarColorB3) << "the two middle sensors see the same obstacle";
        for (UInt08 front : {RadarSpacingF0, RadarSpacingF1, RadarSpacingF2, RadarSpacingF3,
                             RadarSpacingF4, RadarSpacingF5})
            EXPECT_EQ(front, 255) << "nothing at the front";
        // Colours, spacings and the distance text agree at every moment.
        if (RadarAlarm == 1 && RadarDistance > 1) {
            EXPECT_EQ(RadarColorB2, band(RadarSpacingB2)) << (int)RadarSpacingB2;
            if (RadarSpacingB1 != 255) {
                EXPECT_EQ(RadarColorB1, band(RadarSpacingB1)) << (int)RadarSpacingB1;
            }
            if (RadarSpacingB4 != 255) {
                EXPECT_EQ(RadarColorB4, band(RadarSpacingB4)) << (int)RadarSpacingB4;
            }
            EXPECT_EQ(RadarDistance, RadarSpacingB2) << "the nearest sensor";
        }
    });
    EXPECT_TRUE(radarInReverse);
    EXPECT_EQ(colour.values, std::vector<long>({0, 3, 2, 1, 0}));
    EXPECT_EQ(alarm.values, std::vector<long>({0, 1, 0}));
    EXPECT_EQ(spacing.Min(), 15);
    EXPECT_EQ(distance.values.front(), 0);
    EXPECT_EQ(distance.values[1], 140);
    EXPECT_EQ(distance.values[distance.values.size() - 2], 1) << "ends with the stop message";
    EXPECT_EQ(RadarDistance, 0);
    EXPECT_EQ(Gear, GEAR_P);
    EXPECT_EQ(RadarSpacingB2, 255);
}

TEST(ExampleDrives, ChargingFillsTheBatteryWithTheChargerConnected)
{
    Trace state, battery, timeNeed, range, charger;
    Play("charging.drive", [&](const DriveFrame&) {
        state.Add(ChargingState);
        battery.Add(Battery);
        range.Add(TripRange);
        charger.Add((Indicator[7].value & 0x40) != 0);
        if (ChargingState == CHARGE_CHARGING) timeNeed.Add(ChargingTimeNeed);
        EXPECT_EQ(WorkMode, WORK_MODE_OFF) << "charging on the power-off page";
    });
    EXPECT_EQ(state.values, std::vector<long>({CHARGE_DISCONNECTED, CHARGE_PREPARING, CHARGE_CHARGING,
                                               CHARGE_FINISH, CHARGE_DISCONNECTED}));
    EXPECT_EQ(charger.values, std::vector<long>({0, 1, 0}));
    EXPECT_TRUE(std::is_sorted(battery.values.begin(), battery.values.end()));
    EXPECT_EQ(battery.values.front(), 12);
    EXPECT_EQ(battery.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(range.values.begin(), range.values.end()));
    EXPECT_EQ(range.values.back(), 255);
    EXPECT_EQ(timeNeed.Max(), 150);
    EXPECT_EQ(timeNeed.values.back(), 5);
    EXPECT_TRUE(std::is_sorted(timeNeed.values.rbegin(), timeNeed.values.rend()));
    EXPECT_EQ(RightModuleID, MODULE_R_CHARGING_INFO);
}

TEST(ExampleDrives, TelltaleBurstLightsEveryLampAloneAndThenAllAtOnce)
{
    std::set<std::pair<int, int>> alone;  // (byte, mask) of frame 0x01 lamps seen on by themselves
    std::set<std::string> flagsAlone;
    bool allAtOnce = false;
    Play("telltales.drive", [&](const DriveFrame&) {
        int lit = 0, byte = -1, mask = 0;
        for (int b = 0; b < 8; b++)
            for (int m = 1; m < 256; m <<= 1)
                if (Indicator[b].value & m) { lit++; byte = b; mask = m; }
        const int flags = IND_FONT_COLLOSION + IND_LANE_WARNING + IND_BLIND_AUXILIARY +
                          IND_REAR_AUXILIARY + IND_ACC_FAILURE + IND_BAT_LACK + (IndMute != 0);
        if (lit == 1 && flags == 0) alone.insert({byte, mask});
        if (lit == 0 && flags == 1) {
            if (IND_FONT_COLLOSION) flagsAlone.insert("collision");
            if (IND_LANE_WARNING) flagsAlone.insert("lane");
            if (IND_BLIND_AUXILIARY) flagsAlone.insert("blind");
            if (IND_REAR_AUXILIARY) flagsAlone.insert("rear");
            if (IND_ACC_FAILURE) flagsAlone.insert("acc");
            if (IND_BAT_LACK) flagsAlone.insert("battery");
            if (IndMute) flagsAlone.insert("mute");
        }
        const UInt08 everything[8] = {0x3F, 0xEB, 0xFF, 0xA9, 0x30, 0xFF, 0xCF, 0x0E};
        bool all = flags == 7;
        for (int b = 0; b < 8; b++) all = all && Indicator[b].value == everything[b];
        allAtOnce = allAtOnce || all;
        EXPECT_EQ(Indicator[7].value & 0x60, 0) << "no upgrade or charging screen over the lamps";
        EXPECT_EQ(WorkMode, WORK_MODE_ON);
    });
    EXPECT_EQ(alone.size(), 52u);
    EXPECT_EQ(flagsAlone.size(), 7u);
    EXPECT_TRUE(allAtOnce);
    for (int b = 0; b < 8; b++) EXPECT_EQ(Indicator[b].value, 0) << "all off at the end";
}

TEST(ExampleDrives, HintsAndAlarmsWalkThroughTheirSelection)
{
    Trace hint, alarm, band;
    Play("hints.drive", [&](const DriveFrame& f) {
        hint.Add(HintID);
        alarm.Add(AlarmID);
        if (HintID == ID_HINT_WATCH_OUT_1 || HintID == ID_HINT_WATCH_OUT_2)
            band.Add((Indicator[7].value & 0x80) != 0);
        EXPECT_EQ(WorkMode, WORK_MODE_ON) << "line " << f.Line;
        EXPECT_EQ(Indicator[7].value & 0x60, 0) << "no upgrade or charging screen over the pop-ups";
    });
    EXPECT_EQ(hint.values, std::vector<long>({0, 1, 7, 67, 75, 47, 48, 63, 65, 66, 52, 0, 44, 0}));
    EXPECT_EQ(alarm.values, std::vector<long>({0, 1, 5, 3, 4, 12, 38, 39, 45, 9, 53, 0}));
    EXPECT_EQ(band.values, std::vector<long>({0, 1, 0})) << "the watch-out band off, on, off";
}

// ---- mb-sim on the bus ------------------------------------------------------------------------

namespace {

// Runs mb-sim with args while this thread serves the bus; returns its exit status and output.
int RunMbSim(const std::vector<std::string>& args, std::string* output)
{
    std::vector<std::string> all = {"./mb-sim"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    char outPath[] = "/tmp/mb-sim-test-XXXXXX";
    int outFd = mkstemp(outPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            MB_BUS_Poll();
            if (std::chrono::steady_clock::now() > deadline) kill(pid, SIGKILL);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    std::ifstream in(outPath);
    std::stringstream text;
    text << in.rdbuf();
    *output = text.str();
    unlink(outPath);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ExampleDrives, ModuleListsOpenStepAndPickModulesOnBothPanels)
{
    Trace left, right, leftCursor, rightCursor, samples;
    Play("modules.drive", [&](const DriveFrame&) {
        left.Add(LeftModuleID);
        right.Add(RightModuleID);
        if (LeftModuleID == MODULE_L_LIST) leftCursor.Add(LeftListCursor);
        if (RightModuleID == MODULE_R_LIST) rightCursor.Add(RightListCursor);
        samples.Add(EnergyCostIdx);
    });
    EXPECT_EQ(left.values, std::vector<long>({MODULE_L_TRIP, MODULE_L_LIST, MODULE_L_VEHICLE_STATUS, MODULE_L_LIST,
                                              MODULE_L_ENG_COST}));
    EXPECT_EQ(right.values, std::vector<long>({MODULE_R_CLOCK, MODULE_R_LIST, MODULE_R_ENG_COST}));
    EXPECT_EQ(leftCursor.values, std::vector<long>({2, 3, 4, 5, 6}));
    EXPECT_EQ(rightCursor.values, std::vector<long>({0, 4}));
    EXPECT_EQ(samples.values.size(), 20u) << "twenty samples, one history slot each";
    EXPECT_EQ(EnergyCostIdx, 19);
    EXPECT_EQ(EnergyCostP100m[EnergyCostIdx], 0x8C);
}

TEST(MbSim, PlaysADriveOntoTheBusAndReadsEveryAnswer)
{
    ResetCar();
    ASSERT_EQ(MB_BUS_Open("[::1]:0"), 0);
    std::string addr = "[::1]:" + std::to_string(MB_BUS_GetPort());
    HmiDspState = HMI_DSP_ON;
    std::string out;
    EXPECT_EQ(RunMbSim({"-x", "0", "-a", addr, DrivePath("reverse.drive")}, &out), 0) << out;
    EXPECT_NE(out.find("mb-sim: sent 260 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("260 answers, 0 bad, 0 missing"), std::string::npos) << out;
    EXPECT_NE(out.find("rx answer 0x00: 80 00 00 00 00 00 00 00  sum 80  (HmiDspState 2"), std::string::npos) << out;
    MbBusStats s;
    MB_BUS_GetStats(&s);
    EXPECT_EQ(s.Accepted, 260u);
    EXPECT_EQ(Gear, GEAR_P);
    EXPECT_EQ(RadarDistance, 0);

    // Frames the cluster must refuse are sent, and not counted as missing answers.
    char drive[] = "/tmp/mb-sim-drive-XXXXXX";
    int fd = mkstemp(drive);
    const char* text = "0 00 11 00 00 00 00 00 00 00 badsum\n0 0F 22 00 00 00 00 00 00 00\n+10 00 33 00 00 00 00 00 00 00\n";
    ASSERT_EQ(write(fd, text, strlen(text)), (ssize_t)strlen(text));
    close(fd);
    EXPECT_EQ(RunMbSim({"-x", "0", "-a", addr, drive}, &out), 0) << out;
    EXPECT_NE(out.find("sent 3 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("1 answers, 0 bad, 0 missing"), std::string::npos) << out;
    MB_BUS_GetStats(&s);
    EXPECT_EQ(s.RejChecksum, 1u);
    EXPECT_EQ(s.RejFrame, 1u);
    EXPECT_EQ(Speed, 0x33);
    MB_BUS_Close();

    // Nobody listening any more: the answers are missing and the exit status says so.
    EXPECT_EQ(RunMbSim({"-x", "0", "-a", addr, drive}, &out), 2) << out;
    EXPECT_NE(out.find("1 missing"), std::string::npos) << out;
    unlink(drive);

    // A script error stops it before anything is sent.
    EXPECT_EQ(RunMbSim({"-a", addr, "/nonexistent.drive"}, &out), 1) << out;
    EXPECT_NE(out.find("/nonexistent.drive: cannot read"), std::string::npos) << out;
    // A folder opens but cannot be read: refused, where the stream library ended the program with
    // an exception (a fuzzer found it through the snapshot tool's play).
    EXPECT_EQ(RunMbSim({"-a", addr, MB_DRIVES_DIR}, &out), 1) << out;
    EXPECT_NE(out.find(std::string(MB_DRIVES_DIR) + ": cannot read"), std::string::npos) << out;
}

// A drive converted to a candump log with mb-sim, replayed by mb-sim onto the bus, leaves the
// cluster's signals exactly as the drive itself does, and at a CAN base of one's choosing.
TEST(MbSim, ReplaysACandumpLogOntoTheBusAsTheDriveItWasWrittenFrom)
{
    char log[] = "/tmp/mb-sim-log-XXXXXX";
    close(mkstemp(log));
    std::string out;
    ASSERT_EQ(RunMbSim({"-n", "-b", "0x700", "-w", log, DrivePath("city.drive")}, &out), 0) << out;
    std::ifstream logText(log);
    std::string first;
    std::getline(logText, first);
    EXPECT_NE(first.find(" can0 702#2EFE051A76000000"), std::string::npos) << first;

    ASSERT_EQ(MB_BUS_Open("[::1]:0"), 0);
    std::string addr = "[::1]:" + std::to_string(MB_BUS_GetPort());
    ResetCar();
    ASSERT_EQ(RunMbSim({"-x", "0", "-q", "-a", addr, DrivePath("city.drive")}, &out), 0) << out;
    MbSignalSnapshot fromDrive = MbTakeSnapshot();
    ResetCar();
    ASSERT_EQ(RunMbSim({"-x", "0", "-q", "-b", "0x700", "-a", addr, log}, &out), 0) << out;
    MbSignalSnapshot fromLog = MbTakeSnapshot();
    MB_BUS_Close();
    EXPECT_EQ(fromLog, fromDrive);
    EXPECT_EQ(Speed, 0);
    EXPECT_EQ(TripRange, 318);
    EXPECT_EQ(SpeedLimit, 30);

    // Read with the wrong base, the log is refused at its first line.
    EXPECT_EQ(RunMbSim({"-n", log}, &out), 1);
    EXPECT_NE(out.find(":1: identifier 702 is not a frame of base 256"), std::string::npos) << out;
    unlink(log);
}

TEST(MbSim, ListsTheSignalsAndWritesTheDbcFile)
{
    std::string out;
    ASSERT_EQ(RunMbSim({"--signals"}, &out), 0) << out;
    for (const char* line : {"F_0x00  Speed                            0|8@1  0..240 km/h",
                             "F_0x00  Power                            24|8@1  x2-250  -250..250 kW",
                             "F_0x00  TripRange                        40|10@1  0..999 km",
                             "values: 0 MODULE_L_NULL, 1 MODULE_L_LIST"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
    ASSERT_EQ(RunMbSim({"-b", "0x200", "--dbc"}, &out), 0) << out;
    for (const char* line : {"BO_ 512 F_0x00: 8 MainBoard", " SG_ Power : 24|8@1+ (2,-250) [-250|250] \"kW\" Cluster",
                             " SG_ TripRange : 40|10@1+ (1,0) [0|999] \"km\" Cluster",
                             "VAL_ 512 Gear 0 \"GEAR_INVISIBLE\" 1 \"GEAR_D\"", " SG_ MenuID M : 0|4@1+",
                             " SG_ MenuTemperature m2 : 8|8@1+", " SG_ SysTimeOfDayInMin_p1 : 5|3@1+ (256,0)",
                             "SG_MUL_VAL_ 523 McuBltOpState MenuLeftId 0-7;"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

namespace {

// The frames of a candump log: each line's time from the first line in milliseconds (what a drive
// can say; the microseconds of a log written from one are rounding) and its "ID#DATA", whatever
// its interface name and trailing flags.
struct LogFrame {
    long long Ms;
    std::string Frame;
};

std::vector<LogFrame> ReadCandump(const std::string& path)
{
    std::vector<LogFrame> frames;
    std::ifstream in(path);
    std::string line;
    double first = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string stamp, iface, frame;
        if (!(words >> stamp >> iface >> frame) || stamp.size() < 3) continue;
        double t = std::stod(stamp.substr(1, stamp.size() - 2));
        if (first < 0) first = t;
        frames.push_back({std::llround((t - first) * 1e3), frame});
    }
    return frames;
}

// A new empty file's path; the suffix tells python-can the log format.
std::string TempPath(const char* stem, const char* suffix = "")
{
    char path[96];
    snprintf(path, sizeof path, "/tmp/%s-XXXXXX%s", stem, suffix);
    close(mkstemps(path, (int)strlen(suffix)));
    return path;
}

// The same frames at the same milliseconds.
void ExpectSameFrames(const std::vector<LogFrame>& a, const std::vector<LogFrame>& b)
{
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t k = 0; k < a.size(); k++) {
        EXPECT_EQ(a[k].Frame, b[k].Frame) << "frame " << k;
        EXPECT_EQ(a[k].Ms, b[k].Ms) << "frame " << k;
    }
}

}  // namespace

// A drive written only with VSS paths and values gives the frames, at the times, of the same drive
// in the cluster's own names and units.
TEST(Vss, ADriveWrittenWithVssPathsPlaysLikeItsOriginal)
{
    const std::string vssLog = TempPath("vss-log"), nativeLog = TempPath("native-log");
    std::string out;
    ASSERT_EQ(RunMbSim({"-n", "-w", vssLog, DrivePath("vss.drive")}, &out), 0) << out;
    ASSERT_EQ(RunMbSim({"-n", "-w", nativeLog, std::string(TEST_SUPPORT_DIR) + "/vss-native.drive"}, &out), 0) << out;
    const std::vector<LogFrame> vss = ReadCandump(vssLog), native = ReadCandump(nativeLog);
    EXPECT_EQ(vss.size(), 83u);
    ExpectSameFrames(vss, native);
    unlink(vssLog.c_str());
    unlink(nativeLog.c_str());
}

// A VSS path takes its values in VSS terms; each line must set the bytes of its native twin, and a
// value that no signal value carries is refused with the path's name.
TEST(Vss, PathsTakeTheirValuesInVssTerms)
{
    const struct {
        const char* vss;
        const char* native;
    } same[] = {
        {"set Vehicle.Powertrain.Range 318000", "set TripRange 318"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear 127", "set Gear D"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear 126", "set Gear P"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear -1", "set Gear R"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear 0", "set Gear N"},
        {"set Vehicle.LowVoltageSystemState ON", "set WorkMode ON"},
        {"set Vehicle.Chassis.Axle.Row2.Wheel.Right.Tire.Pressure 230", "set TirePressureRB 23"},
        {"set Vehicle.Chassis.Axle.Row1.Wheel.Left.Tire.Temperature -5", "set TireTemperatureLF 55"},
        {"set Vehicle.TraveledDistanceSinceStart 12.3", "set TripSinceIGON 123"},
        {"set Vehicle.Powertrain.TractionBattery.Charging.TimeToComplete 5400", "set ChargingTimeNeed 90"},
        {"set Vehicle.Body.Lights.DirectionIndicator.Right.IsSignaling true", "set Indicator[6] 0x80"},
        {"set Vehicle.Cabin.Door.Row2.PassengerSide.IsOpen true", "set Indicator[5] 0x08"},
        {"set Vehicle.Speed 0..120 every 100 times 5", "set Speed 0..120 every 100 times 5"},
    };
    for (const auto& c : same) {
        std::vector<DriveFrame> a = Parse(std::string("0 ") + c.vss), b = Parse(std::string("0 ") + c.native);
        ASSERT_EQ(a.size(), b.size()) << c.vss;
        for (size_t k = 0; k < a.size(); k++) {
            EXPECT_EQ(a[k].Frame, b[k].Frame) << c.vss;
            EXPECT_EQ(Data(a[k]), Data(b[k])) << c.vss;
        }
    }
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"set Vehicle.Powertrain.Range 318500", "of Vehicle.Powertrain.Range: not a step"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear 1", "not a value of this VSS path"},
        {"set Vehicle.Powertrain.Transmission.SelectedGear D", "not a value of this VSS path"},
        {"set Vehicle.Body.Lights.Beam.High.IsOn 1", "not a value of this VSS path"},
        {"set Vehicle.Speed fast", "not a number"},
        {"set Vehicle.Speed 256", "outside the field"},
        {"set Vehicle.Body.Lights.Beam.Low.IsOn true", "unknown signal \"Vehicle.Body.Lights.Beam.Low.IsOn\""},
    };
    for (const auto& c : refused) {
        std::vector<DriveFrame> frames;
        std::string error;
        EXPECT_FALSE(DriveScript_Parse(std::string("0 ") + c.line, "drive", &frames, &error)) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

// --vss is JSON, and every frame, signal, multiplexor value and value name it gives is in the DBC
// file written with the same base, so that a VSS-based stack can feed the cluster through it.
TEST(Vss, TheMappingIsJsonAndEverySignalItMapsIsInTheDbc)
{
    std::string json, dbc, list;
    ASSERT_EQ(RunMbSim({"-b", "0x300", "--vss"}, &json), 0) << json;
    ASSERT_EQ(RunMbSim({"-b", "0x300", "--dbc"}, &dbc), 0) << dbc;
    ASSERT_EQ(RunMbSim({"--signals"}, &list), 0) << list;
    cJSON* doc = cJSON_Parse(json.c_str());
    ASSERT_TRUE(cJSON_IsObject(doc)) << json;
    int entries = 0;
    for (const cJSON* e = doc->child; e != nullptr; e = e->next, entries++) {
        SCOPED_TRACE(e->string);
        EXPECT_EQ(std::string(e->string).rfind("Vehicle.", 0), 0u);
        const cJSON* frame = cJSON_GetObjectItem(e, "frame");
        const cJSON* id = cJSON_GetObjectItem(e, "id");
        const cJSON* signal = cJSON_GetObjectItem(e, "signal");
        const cJSON* parts = cJSON_GetObjectItem(e, "dbc_signals");
        ASSERT_TRUE(cJSON_IsString(frame) && cJSON_IsNumber(id) && cJSON_IsString(signal) && cJSON_IsArray(parts));
        EXPECT_TRUE(cJSON_IsString(cJSON_GetObjectItem(e, "datatype")));
        const std::string bo = "BO_ " + std::to_string(id->valueint) + " " + frame->valuestring + ": 8";
        const size_t at = dbc.find(bo);
        ASSERT_NE(at, std::string::npos) << bo;
        const std::string block = dbc.substr(at, dbc.find("\n\n", at) - at);
        const cJSON* mux = cJSON_GetObjectItem(e, "multiplexed_by");
        for (const cJSON* p = parts->child; p != nullptr; p = p->next) {
            const std::string sg = std::string(" SG_ ") + p->valuestring +
                                   (mux != nullptr ? " m" + std::to_string(cJSON_GetObjectItem(mux, "raw")->valueint) : "") + " :";
            EXPECT_NE(block.find(sg), std::string::npos) << sg << " in\n" << block;
        }
        if (mux != nullptr) {
            // The selector is a multiplexor: "M", or "m0M" in a frame with two of them.
            const std::string selector = std::string(" SG_ ") + cJSON_GetObjectItem(mux, "signal")->valuestring + " ";
            const size_t sel = block.find(selector);
            ASSERT_NE(sel, std::string::npos) << selector;
            const std::string indicator = block.substr(sel + selector.size(), block.find(" :", sel) - sel - selector.size());
            EXPECT_EQ(indicator.back(), 'M') << selector << indicator;
        }
        const cJSON* values = cJSON_GetObjectItem(e, "values");
        const bool scaled = cJSON_IsNumber(cJSON_GetObjectItem(e, "factor"));
        EXPECT_NE(scaled, values != nullptr) << "either a scale or a value mapping";
        for (const cJSON* v = values != nullptr ? values->child : nullptr; v != nullptr; v = v->next) {
            const cJSON* raw = cJSON_GetObjectItem(v, "raw");
            const cJSON* name = cJSON_GetObjectItem(v, "name");
            ASSERT_TRUE(cJSON_IsNumber(raw));
            if (cJSON_IsString(name)) {
                const std::string val = "VAL_ " + std::to_string(id->valueint) + " " + signal->valuestring + " ";
                const size_t line = dbc.find(val);
                ASSERT_NE(line, std::string::npos) << val;
                const std::string entry = " " + std::to_string(raw->valueint) + " \"" + name->valuestring + "\"";
                EXPECT_NE(dbc.substr(line, dbc.find('\n', line) - line).find(entry), std::string::npos) << entry;
            }
        }
        // The listing shows the path in the signal's line.
        const size_t row = list.find(std::string("  ") + signal->valuestring + " ");
        ASSERT_NE(row, std::string::npos);
        EXPECT_NE(list.substr(row, list.find('\n', row) - row).find(std::string(" ") + e->string), std::string::npos);
    }
    EXPECT_GT(entries, 20);
    cJSON_Delete(doc);
}

// A Vector BLF log made by python-can from a drive's candump log, turned back into a candump log
// by python-can, plays with the frames and times of the drive.
TEST(Candump, ABlfLogFromPythonCanPlaysTheFramesItWasWrittenFrom)
{
    if (system("/usr/bin/python3 -c 'import can' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-can cannot be imported by /usr/bin/python3 (apt-get install python3-can)";
    const std::string first = TempPath("drive", ".log"), blf = TempPath("trace", ".blf"),
                      back = TempPath("trace", ".log"), played = TempPath("played", ".log");
    std::string out;
    ASSERT_EQ(RunMbSim({"-n", "-w", first, DrivePath("city.drive")}, &out), 0) << out;
    const std::string toBlf = "/usr/bin/python3 -m can.logconvert " + first + " " + blf;
    const std::string toLog = "/usr/bin/python3 -m can.logconvert " + blf + " " + back;
    ASSERT_EQ(system(toBlf.c_str()), 0) << toBlf;
    ASSERT_EQ(system(toLog.c_str()), 0) << toLog;
    ASSERT_EQ(RunMbSim({"-n", "-w", played, back}, &out), 0) << out;
    ExpectSameFrames(ReadCandump(first), ReadCandump(played));
    for (const std::string& f : {first, blf, back, played}) unlink(f.c_str());
}

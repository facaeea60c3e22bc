// Writes the seed corpora of the fuzz targets from what the repository already holds: the hu-sim
// scenarios (head-unit streams, documents, covers), the mb-sim drive scripts (frames, datagrams,
// field texts, the scripts themselves, candump logs), the snapshot scenarios, the cluster's texts
// and the generated pictures and models of Res/; and a few made here: pictures of every kind the
// cover decoders meet, upgrade sessions and address texts. (Font seeds are cut from Res/font/ by
// scripts/fuzz.sh.) Usage: fuzz_seeds OUTDIR REPODIR RESDIR
#include <cjson/cJSON.h>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "DriveScript.h"
#include "FuzzCommon.h"
#include "HuSimClient.h"
#include "HuSimImage.h"

namespace {

std::string gOut;

std::vector<std::string> Files(const std::string& dir, const std::string& ext)
{
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0) out.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    return out;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::string dir = gOut + "/" + target;
    mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/" + name, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

void Seed(const std::string& target, const std::string& name, const std::string& text)
{
    Seed(target, name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Base(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "gen:jpeg:WxH[:SEED]" at a seed's size (at most 48 x 48).
std::vector<uint8_t> Cover(const char* spec)
{
    char kind[8] = {0};
    int w = 0, h = 0;
    unsigned seed = 1;
    if (spec == nullptr || sscanf(spec, "gen:%7[a-z]:%dx%d:%u", kind, &w, &h, &seed) < 3) return {};
    w = w > 48 ? 48 : w, h = h > 48 ? 48 : h;
    auto px = HuSim_CoverPixels(w, h, seed);
    if (std::string(kind) == "png") return HuSim_EncodePng(px.data(), w, h, HuSimPngOptions{});
    return HuSim_EncodeJpeg(px.data(), w, h, 3, 70);
}

void HeadUnitSeeds(const std::string& repo)
{
    int n = 0;
    for (const std::string& path : Files(repo + "/tools/hu-sim/scenarios", ".json")) {
        cJSON* scn = cJSON_Parse(Read(path).c_str());
        std::vector<uint8_t> stream = HuSim_FrameBytes(HuSim_StartFrame(1));
        uint32_t msgNo = 2;
        for (const cJSON* step = cJSON_GetObjectItem(scn, "steps") ? cJSON_GetObjectItem(scn, "steps")->child : nullptr;
             step != nullptr; step = step->next) {
            int srv = HuSim_ServiceByName(cJSON_GetStringValue(cJSON_GetObjectItem(step, "service")) ?: "");
            char* doc = cJSON_PrintUnformatted(cJSON_GetObjectItem(step, "doc"));
            if (srv < 0 || doc == nullptr) continue;
            std::vector<uint8_t> cover = Cover(cJSON_GetStringValue(cJSON_GetObjectItem(step, "cover")));
            auto frame = HuSim_FrameBytes(HuSim_DataFrame((uint8_t)srv, doc, cover, msgNo++));
            stream.insert(stream.end(), frame.begin(), frame.end());
            // The decoder's own form: service index, JSON length, JSON, binary part.
            uint8_t idx = 0;
            while (idx < sizeof kFuzz_CduServices && kFuzz_CduServices[idx] != srv) idx++;
            std::string json = doc;
            std::vector<uint8_t> dec = {idx, (uint8_t)json.size(), (uint8_t)(json.size() >> 8)};
            dec.insert(dec.end(), json.begin(), json.end());
            dec.insert(dec.end(), cover.begin(), cover.end());
            Seed("fuzz_cdu_decode", Base(path) + "." + std::to_string(n++), dec);
            if (!cover.empty()) Seed("fuzz_image_mem", "cover." + std::to_string(n), cover);
            cJSON_free(doc);
        }
        auto heart = HuSim_FrameBytes(HuSim_HeartBeatFrame(msgNo++));
        auto end = HuSim_FrameBytes(HuSim_EndFrame(msgNo));
        stream.insert(stream.end(), heart.begin(), heart.end());
        stream.insert(stream.end(), end.begin(), end.end());
        Seed("fuzz_hu_stream", Base(path), stream);
        cJSON_Delete(scn);
    }
}

std::vector<uint8_t> Png(int w, int h, int colorType, int bitDepth = 8, bool interlace = false)
{
    static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    HuSimPngOptions o;
    o.colorType = colorType;
    o.bitDepth = bitDepth;
    o.interlace = interlace;
    if (colorType == HUSIM_PNG_PALETTE) {
        for (int i = 0; i < 4; i++) o.palette.insert(o.palette.end(), {(uint8_t)(60 * i), 128, (uint8_t)(255 - 60 * i)});
        o.trns = {255, 128};
    }
    size_t bytes = (size_t)w * h * channels[colorType] * (bitDepth == 16 ? 2 : 1);
    std::vector<uint8_t> px(bytes);
    for (size_t i = 0; i < bytes; i++) px[i] = colorType == HUSIM_PNG_PALETTE ? (uint8_t)(i % 4) : (uint8_t)(i * 7);
    return HuSim_EncodePng(px.data(), w, h, o);
}

std::vector<uint8_t> Jpeg(int w, int h, int components)
{
    std::vector<uint8_t> px((size_t)w * h * components, 90);
    if (w <= 64 && h <= 64) px = HuSim_CoverPixels(w, h, 5);
    if (components == 1) px.resize((size_t)w * h);
    return HuSim_EncodeJpeg(px.data(), w, h, components, 50);
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep)
{
    bytes.resize(keep < bytes.size() ? keep : bytes.size());
    return bytes;
}

// One picture for every way the two cover decoders can end: each colour type and depth of PNG,
// interlaced, larger than the cover buffer, wider than any texture, cut short in the header and
// in the pixels; colour, grey, oversized, cut and empty JPEG.
void PictureSeeds()
{
    Seed("fuzz_image_mem", "rgb.png", Png(16, 16, HUSIM_PNG_RGB));
    Seed("fuzz_image_mem", "rgba.png", Png(16, 16, HUSIM_PNG_RGBA));
    Seed("fuzz_image_mem", "palette.png", Png(16, 16, HUSIM_PNG_PALETTE));
    Seed("fuzz_image_mem", "grey.png", Png(16, 16, HUSIM_PNG_GREY));
    Seed("fuzz_image_mem", "grey-alpha.png", Png(16, 16, HUSIM_PNG_GREY_ALPHA));
    Seed("fuzz_image_mem", "rgb16.png", Png(8, 8, HUSIM_PNG_RGB, 16));
    Seed("fuzz_image_mem", "interlaced.png", Png(16, 16, HUSIM_PNG_RGB, 8, true));
    Seed("fuzz_image_mem", "over-cover.png", Png(600, 600, HUSIM_PNG_RGB));
    Seed("fuzz_image_mem", "over-side.png", Png(4097, 1, HUSIM_PNG_RGB));
    Seed("fuzz_image_mem", "over-height.png", Png(1, 4097, HUSIM_PNG_RGB));
    std::vector<uint8_t> png = Png(32, 32, HUSIM_PNG_RGB);
    Seed("fuzz_image_mem", "cut-header.png", Cut(png, 20));
    Seed("fuzz_image_mem", "cut-pixels.png", Cut(png, png.size() * 2 / 3));
    Seed("fuzz_image_mem", "colour.jpg", Jpeg(16, 16, 3));
    Seed("fuzz_image_mem", "grey.jpg", Jpeg(16, 16, 1));
    Seed("fuzz_image_mem", "over-cover.jpg", Jpeg(600, 600, 3));
    Seed("fuzz_image_mem", "over-side.jpg", Jpeg(4104, 8, 3));
    Seed("fuzz_image_mem", "over-height.jpg", Jpeg(8, 4104, 3));
    std::vector<uint8_t> jpg = Jpeg(32, 32, 3);
    Seed("fuzz_image_mem", "cut-header.jpg", Cut(jpg, 40));
    Seed("fuzz_image_mem", "cut-pixels.jpg", Cut(jpg, jpg.size() * 2 / 3));
    Seed("fuzz_image_mem", "empty", std::vector<uint8_t>());
}

// A drive as a candump log: its first frames, then lines that break the log's rules.
std::string CandumpOf(const std::vector<DriveFrame>& frames)
{
    char* text = nullptr;
    size_t len = 0;
    FILE* out = open_memstream(&text, &len);
    if (out == nullptr) return "";
    std::vector<DriveFrame> first(frames.begin(), frames.begin() + (frames.size() < 40 ? frames.size() : 40));
    DriveScript_WriteCandump(out, first, DRIVE_CAN_BASE_DEFAULT, "can0", 1700000000.0);
    fclose(out);
    std::string log(text, len);
    free(text);
    return log;
}

void MainBoardSeeds(const std::string& repo)
{
    for (const std::string& path : Files(repo + "/tools/mb-sim/drives", ".drive")) {
        std::string text = Read(path);
        Seed("fuzz_drive_script", Base(path), text);
        std::vector<DriveFrame> frames;
        std::string err;
        if (!DriveScript_Parse(text, path, &frames, &err)) continue;
        Seed("fuzz_candump", Base(path) + ".log", CandumpOf(frames));
        std::vector<uint8_t> records, datagrams;
        std::string fields;
        for (size_t i = 0; i < frames.size() && i < 400; i++) {
            const DriveFrame& f = frames[i];
            uint8_t sum = f.Frame;
            records.push_back(f.Frame);
            datagrams.push_back(10);
            datagrams.push_back(f.Frame);
            char text8[32];
            snprintf(text8, sizeof text8, "%02X %02X %02X %02X %02X %02X %02X %02X", f.Data[0], f.Data[1], f.Data[2],
                     f.Data[3], f.Data[4], f.Data[5], f.Data[6], f.Data[7]);
            if (i < 8) Seed("fuzz_format", Base(path) + "." + std::to_string(i), std::string(text8));
            for (uint8_t b : f.Data) sum = (uint8_t)(sum + b), records.push_back(b), datagrams.push_back(b);
            records.push_back(f.BadSum ? (uint8_t)(sum + 1) : sum);
            datagrams.push_back(f.BadSum ? (uint8_t)(sum + 1) : sum);
        }
        Seed("fuzz_mb_frames", Base(path), records);
        Seed("fuzz_bus_datagram", Base(path), std::vector<uint8_t>(datagrams.begin(), datagrams.begin() + (datagrams.size() < 11 * 64 ? datagrams.size() : 11 * 64)));
    }
    Seed("fuzz_format", "lone", std::string("5 05 a  Bc"));
    Seed("fuzz_candump", "odd.log", std::string("# comment\n(0.000000) can0 100#0000000000000000\n(0.5) vcan1 10E#FFFFFFFFFFFFFFFF\n"
                                                "(1.25) can0 0000010A#0102030405060708\n(1.25) can0 100#R\n"));
    // Both address variables' forms, with ports at and past the ends.
    const char* addrs[] = {"::1", "[::1]:8090", "[fe80::1%eth0]:9000", "127.0.0.1:8091", "localhost:65535",
                           "9001", "[::ffff:127.0.0.1]:0", "[::1]:65536", "[::1]:+80", "[]:1"};
    int a = 0;
    for (const char* addr : addrs) Seed("fuzz_addr", "addr." + std::to_string(a++), std::string(addr));
}

// Upgrade sessions in the steps of fuzz_ota_session: a whole transfer, one broken halfway and
// repeated, a single-frame announcement, a spoiled signature, a piece of its own bytes.
void UpgradeSeeds()
{
    const uint8_t whole[] = {0 | 10 << 3, 2 | 31 << 3, 2 | 31 << 3, 4};
    const uint8_t broken[] = {0 | 10 << 3, 2 | 20 << 3, 7, 2 | 5 << 3, 0 | 1 << 3, 2 | 31 << 3, 4};
    const uint8_t single[] = {1 | 31 << 3, 2 | 3 << 3, 7};
    const uint8_t spoiled[] = {5 | 7 << 3, 2 | 3 << 3, 4, 7};
    const uint8_t own[] = {0, 3, 4, 'a', 'b', 'c', 'd', 4};
    const uint8_t json[] = {6, 21, '{', '"', 'm', 'd', '5', '"', ':', '"', 'x', '"', ',', '"', 's', 'i', 'g', 'n', '"', ':', '[', ']', '}', 7};
    Seed("fuzz_ota_session", "whole", std::vector<uint8_t>(whole, whole + sizeof whole));
    Seed("fuzz_ota_session", "broken", std::vector<uint8_t>(broken, broken + sizeof broken));
    Seed("fuzz_ota_session", "single", std::vector<uint8_t>(single, single + sizeof single));
    Seed("fuzz_ota_session", "spoiled", std::vector<uint8_t>(spoiled, spoiled + sizeof spoiled));
    Seed("fuzz_ota_session", "own-piece", std::vector<uint8_t>(own, own + sizeof own));
    Seed("fuzz_ota_session", "json", std::vector<uint8_t>(json, json + sizeof json));
}

void RenderSeeds(const std::string& repo, const std::string& res)
{
    for (const std::string& path : Files(repo + "/tools/snapshot/scenarios", ".scn")) Seed("fuzz_snapshot_scn", Base(path), Read(path));
    Seed("fuzz_snapshot_scn", "inline", std::string("fps 30\ntick 0xFFFFFF00\nstall 10\nframe 00 00 50 00 7D 04 40 09 00\n"
                                                    "json music {\"enable\":\"1\",\"msgtype\":\"1\",\"music\":{\"song\":\"S\"}}\nrestart\n"));
    std::istringstream texts(Read(repo + "/src/OrvRender/Res_TxtBasic.txt") + Read(repo + "/src/OrvRender/Res_TxtHintAlarm.txt"));
    int n = 0;
    for (std::string line; std::getline(texts, line) && n < 40;) Seed("fuzz_utf8", "text." + std::to_string(n++), std::string(1, (char)64) + line);
    // The smallest generated pictures and models keep runs fast.
    int tga = 0;
    for (const std::string& path : Files(res + "/image", ".tga")) {
        std::string bytes = Read(path);
        if (bytes.size() <= 16384 && tga++ < 6) Seed("fuzz_tga", Base(path), bytes);
    }
    for (const std::string& path : Files(res + "/model3d", ".vbo")) {
        std::string bytes = Read(path);
        if (bytes.size() <= 262144) Seed("fuzz_vbo", Base(path), bytes);
    }
    // A model file of one triangle: header, bounds, index size, counts, positions, indices.
    std::vector<uint8_t> tri = {0};
    for (int i = 0; i < 6 * 4; i++) tri.push_back(0);
    tri.push_back(1);
    uint32_t one = 1, three = 3;
    tri.insert(tri.end(), (uint8_t*)&one, (uint8_t*)&one + 4);
    tri.insert(tri.end(), (uint8_t*)&three, (uint8_t*)&three + 4);
    for (int i = 0; i < 9 * 4; i++) tri.push_back(0);
    tri.push_back(0), tri.push_back(1), tri.push_back(2);
    Seed("fuzz_vbo", "triangle.vbo", tri);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: fuzz_seeds OUTDIR REPODIR RESDIR\n");
        return 2;
    }
    gOut = argv[1];
    mkdir(gOut.c_str(), 0755);
    HeadUnitSeeds(argv[2]);
    PictureSeeds();
    MainBoardSeeds(argv[2]);
    UpgradeSeeds();
    RenderSeeds(argv[2], argv[3]);
    return 0;
}

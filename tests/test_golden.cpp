// Golden pictures: every reference under tests/golden/ against the picture of the same name that
// the render tests of this run wrote to the build's snapshots folder. Drawing on software Mesa is
// deterministic; the tolerance only covers rounding: at most 0.05 % of a picture's pixels may
// differ by more than 2 levels in a channel. A picture that fails leaves its actual picture and a
// difference picture (the changed pixels magenta on the dimmed reference) in the golden-diff folder
// beside the snapshots, named in the message. scripts/update-golden.sh renders the references
// again after an intended change.
#include <gtest/gtest.h>

#include <dirent.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kMaxLevelStep = 2;            // a channel may differ by this much anywhere
const double kMaxChangedShare = 0.0005;  // share of the pixels that may differ by more

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;  // rows top first
};

bool ReadPicture(const std::string& path, Picture* out)
{
    png_image img;
    memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    out->w = (int)img.width;
    out->h = (int)img.height;
    out->rgb.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out->rgb.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    return true;
}

bool WritePicture(const std::string& path, const Picture& p)
{
    png_image img;
    memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = (png_uint_32)p.w;
    img.height = (png_uint_32)p.h;
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, p.rgb.data(), 0, nullptr) != 0;
}

std::vector<std::string> Files(const std::string& dir, const std::string& suffix)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Modification time in nanoseconds; -1 when the file is missing.
long long ModifiedNs(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return -1;
    return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

struct Difference {
    long changed = 0;  // pixels with a channel more than kMaxLevelStep away
    int firstX = -1, firstY = -1;
    Picture picture;   // the reference dimmed, changed pixels magenta
};

Difference Compare(const Picture& ref, const Picture& act)
{
    Difference d;
    d.picture = ref;
    for (size_t px = 0; px < (size_t)ref.w * ref.h; px++) {
        const uint8_t* a = &ref.rgb[px * 3];
        const uint8_t* b = &act.rgb[px * 3];
        uint8_t* out = &d.picture.rgb[px * 3];
        bool changed = false;
        for (int c = 0; c < 3; c++) changed = changed || std::abs((int)a[c] - (int)b[c]) > kMaxLevelStep;
        if (!changed) {
            for (int c = 0; c < 3; c++) out[c] = (uint8_t)(a[c] / 4);
            continue;
        }
        if (d.changed++ == 0) {
            d.firstX = (int)(px % (size_t)ref.w);
            d.firstY = (int)(px / (size_t)ref.w);
        }
        out[0] = 255;
        out[1] = 0;
        out[2] = 255;
    }
    return d;
}

// Pixels that may differ by more than kMaxLevelStep in a picture of w x h.
long AllowedChanges(int w, int h)
{
    return (long)((double)w * h * kMaxChangedShare);
}

// Empty when the picture matches its reference, else why not (with the pictures left behind).
std::string Check(const std::string& name)
{
    const std::string refPath = std::string(GOLDEN_DIR) + "/" + name;
    const std::string actPath = std::string(SNAPSHOT_DIR) + "/" + name;
    const long long stamp = ModifiedNs(std::string(SNAPSHOT_DIR) + "/" + GOLDEN_STAMP);
    const long long written = ModifiedNs(actPath);
    if (written < 0) return "no picture " + actPath + ": no test wrote it";
    if (stamp >= 0 && written < stamp) return actPath + " was not written by this run (left from an earlier one)";
    Picture ref, act;
    if (!ReadPicture(refPath, &ref)) return "cannot read the reference " + refPath;
    if (!ReadPicture(actPath, &act)) return "cannot read " + actPath;
    const std::string base = std::string(GOLDEN_DIFF_DIR) + "/" + name.substr(0, name.size() - 4);
    const std::string keptPath = base + ".actual.png", diffPath = base + ".diff.png";
    remove(keptPath.c_str());
    remove(diffPath.c_str());
    char text[512];
    if (ref.w != act.w || ref.h != act.h) {
        WritePicture(keptPath, act);
        snprintf(text, sizeof text, "%d x %d, its reference %d x %d; actual picture: %s", act.w, act.h, ref.w, ref.h,
                 keptPath.c_str());
        return text;
    }
    const Difference d = Compare(ref, act);
    const long allowed = AllowedChanges(ref.w, ref.h);
    if (d.changed <= allowed) return "";
    WritePicture(keptPath, act);
    WritePicture(diffPath, d.picture);
    snprintf(text, sizeof text,
             "%ld of %d pixels (%.3f %%) differ by more than %d levels, first at (%d, %d); at most %ld may.\n"
             "  actual picture:     %s\n  difference picture: %s",
             d.changed, ref.w * ref.h, 100.0 * (double)d.changed / ((double)ref.w * ref.h), kMaxLevelStep, d.firstX,
             d.firstY, allowed, keptPath.c_str(), diffPath.c_str());
    return text;
}

// The comparison itself on a small picture: steps of 2 levels are rounding, 3 are a change; the
// difference picture marks exactly the changed pixels; the share decides.
TEST(Golden, ComparisonCountsOnlyChangesBeyondRounding)
{
    Picture ref;
    ref.w = 40;
    ref.h = 50;  // 2000 pixels: 1 may change
    ref.rgb.assign((size_t)ref.w * ref.h * 3, 100);
    struct Case { const char* what; int pixel; int channel; int step; long changed; };
    const Case cases[] = {
        {"identical", 0, 0, 0, 0},          {"2 levels up", 5, 1, 2, 0},  {"2 levels down", 5, 2, -2, 0},
        {"3 levels up in red", 7, 0, 3, 1}, {"3 levels down in blue", 1999, 2, -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture act = ref;
        act.rgb[(size_t)c.pixel * 3 + c.channel] = (uint8_t)(100 + c.step);
        const Difference d = Compare(ref, act);
        EXPECT_EQ(d.changed, c.changed);
        const uint8_t* mark = &d.picture.rgb[(size_t)c.pixel * 3];
        EXPECT_EQ(mark[0] == 255 && mark[1] == 0 && mark[2] == 255, c.changed == 1);
        if (c.changed == 1) {
            EXPECT_EQ(d.firstY * ref.w + d.firstX, c.pixel);
        }
    }
    EXPECT_EQ(AllowedChanges(ref.w, ref.h), 1);
    EXPECT_EQ(AllowedChanges(1920, 720), 691);
}

TEST(Golden, EveryPictureMatchesItsReference)
{
    mkdir(GOLDEN_DIFF_DIR, 0755);
    const std::vector<std::string> refs = Files(GOLDEN_DIR, ".png");
    ASSERT_FALSE(refs.empty()) << "no reference pictures in " << GOLDEN_DIR;
    int failed = 0;
    for (const std::string& name : refs) {
        const std::string why = Check(name);
        EXPECT_EQ(why, "") << name;
        failed += !why.empty();
    }
    if (failed > 0)
        ADD_FAILURE() << failed << " of " << refs.size() << " pictures differ from their references; when the change "
                      << "is intended, look at the difference pictures and run scripts/update-golden.sh";
}

// A scenario's last picture is its reference: a new scenario without one, or a reference that was
// deleted, is caught here rather than silently not compared.
TEST(Golden, EveryScenarioHasAReference)
{
    const std::vector<std::string> scenarios = Files(SNAPSHOT_SCENARIOS, ".scn");
    ASSERT_FALSE(scenarios.empty());
    for (const std::string& s : scenarios) {
        const std::string ref = std::string(GOLDEN_DIR) + "/scenario-" + s.substr(0, s.size() - 4) + ".png";
        EXPECT_GE(ModifiedNs(ref), 0) << s << " has no reference " << ref << " (scripts/update-golden.sh makes it)";
    }
}

}  // namespace

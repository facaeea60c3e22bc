// The command line of every program a user runs from build/bin, run as a user would in an empty
// folder without a display: --help and -h print the usage on standard output, --version the
// program's name and the project's version, an unknown option or a missing argument one line and
// the usage on standard error with exit status 2; none of them creates anything. The cluster's
// help names every CLUSTER_* variable the sources read, and the README shows each usage. Option
// arguments that are numbers are read by one parser, checked here on its own.
#include <gtest/gtest.h>

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "lib/OrvCli.h"

namespace {

struct Program {
    const char* Name;
    const char* OptionWithArgument; // nullptr when the program has none
};

// Every program of build/bin that is not a test or a benchmark, and the benchmarks that take
// arguments.
const Program kPrograms[] = {
    {"cluster", nullptr},          {"mb-sim", "-a"},           {"hu-sim", "--port"},
    {"snapshot", "-e"},            {"resgen", "--jobs"},       {"bench_pace", "--seconds"},
    {"bench_render", nullptr},     {"bench_render_damage", nullptr}, {"bench_render_loop", nullptr},
    {"mb-bench", nullptr},         {"bench_ota_transfer", nullptr},
};

struct ProgramRun {
    int Status = -1;
    std::string Out, Err;
    std::vector<std::string> Created;  // what the program left in its working folder
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FolderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return names;
    while (struct dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
    return names;
}

void RemoveTree(const std::string& path)
{
    std::string command = "rm -rf '" + path + "'";
    EXPECT_EQ(system(command.c_str()), 0);
}

// Runs a program of build/bin in a new empty folder without DISPLAY; its output goes to files in a
// folder of its own so that the working folder shows only what the program created. Killed after
// 30 s.
ProgramRun RunProgram(const std::string& name, const std::vector<std::string>& args)
{
    char cwd[] = "/tmp/cli-cwd-XXXXXX", outDir[] = "/tmp/cli-out-XXXXXX";
    EXPECT_NE(mkdtemp(cwd), nullptr);
    EXPECT_NE(mkdtemp(outDir), nullptr);
    const std::string exe = std::string(ORV_BIN_DIR) + "/" + name;
    const std::string outPath = std::string(outDir) + "/out", errPath = std::string(outDir) + "/err";
    pid_t pid = fork();
    if (pid == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(cwd) != 0) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
        unsetenv("DISPLAY");
        alarm(30);
        std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    ProgramRun r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid) r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.Out = ReadFile(outPath);
    r.Err = ReadFile(errPath);
    r.Created = FolderEntries(cwd);
    RemoveTree(outDir);
    RemoveTree(cwd);
    return r;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

enum Expect { HELP, VERSION, USAGE_ERROR };

struct Case {
    std::vector<std::string> Args; // "ARG" stands for the program's option with an argument
    Expect What;
    std::string Message;           // the error line after "NAME: "
};

class ProgramCli : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramCli, HelpVersionAndBadOptionsExitAsACommandLineProgramShould)
{
    const Program& p = GetParam();
    const std::vector<Case> cases = {
        {{"--help"}, HELP, ""},
        {{"-h"}, HELP, ""},
        {{"--version"}, VERSION, ""},
        {{"--no-such-option"}, USAGE_ERROR, "unknown option '--no-such-option'"},
        {{"--no-such-option=1"}, USAGE_ERROR, "unknown option '--no-such-option'"},
        {{"-Z"}, USAGE_ERROR, "unknown option '-Z'"},
        {{"ARG"}, USAGE_ERROR, "needs an argument"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.Args;
        if (args[0] == "ARG") {
            if (p.OptionWithArgument == nullptr) continue;
            args[0] = p.OptionWithArgument;
        }
        SCOPED_TRACE(std::string(p.Name) + " " + args[0]);
        const ProgramRun r = RunProgram(p.Name, args);
        const std::string usage = std::string("usage: ") + p.Name;
        switch (c.What) {
        case HELP:
            EXPECT_EQ(r.Status, 0);
            EXPECT_EQ(r.Out.rfind(usage, 0), 0u) << r.Out;
            EXPECT_NE(r.Out.find("--version"), std::string::npos) << "the help lists every option: " << r.Out;
            EXPECT_EQ(r.Err, "");
            break;
        case VERSION:
            EXPECT_EQ(r.Status, 0);
            EXPECT_EQ(r.Out, std::string(p.Name) + " " + ORV_VERSION + "\n");
            EXPECT_EQ(r.Err, "");
            break;
        case USAGE_ERROR:
            EXPECT_EQ(r.Status, 2);
            EXPECT_EQ(r.Out, "");
            EXPECT_EQ(FirstLine(r.Err).rfind(std::string(p.Name) + ": ", 0), 0u) << r.Err;
            EXPECT_NE(FirstLine(r.Err).find(c.Message), std::string::npos) << r.Err;
            EXPECT_EQ(FirstLine(r.Err.substr(r.Err.find('\n') + 1)).rfind(usage, 0), 0u) << "then the usage: " << r.Err;
            break;
        }
        EXPECT_TRUE(r.Created.empty()) << "created " << r.Created[0];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramCli, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             std::string n = info.param.Name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

// Mistakes that used to be taken for something else: a folder named like an option, arguments
// a program does not take, an option value that is not one.
TEST(ProgramCliMistakes, ArgumentsThatAreNoneAreRefusedAndCreateNothing)
{
    struct Mistake {
        const char* Program;
        std::vector<std::string> Args;
        const char* Message;
    };
    const Mistake mistakes[] = {
        {"resgen", {"--", "-x"}, "refusing the resource folder '-x'"},
        {"resgen", {}, "no resource folder given"},
        {"resgen", {"--jobs", "many", "Res"}, "--jobs takes 1..64"},
        {"cluster", {"Res"}, "takes no arguments"},
        {"mb-sim", {"-n"}, "no drive given"},
        {"mb-sim", {"-x", "fast", "x.drive"}, "-x takes a factor"},
        {"mb-sim", {"-b", "0x20000000", "--dbc"}, "-b takes a CAN identifier"},
        {"mb-sim", {"-r", "99999999999999999999", "x.drive"}, "-r takes a count"},
        {"mb-sim", {"-b", "-1", "--dbc"}, "-b takes a CAN identifier"},
        {"hu-sim", {"--port", "80000"}, "--port takes 1..65535"},
        {"hu-sim", {"--port", " 8090"}, "--port takes 1..65535"},
        {"hu-sim", {"--contacts", "-1"}, "--contacts takes a number"},
        {"bench_pace", {"--seconds", "5x"}, "--seconds takes 1..3600"},
        {"bench_pace", {"--seconds", "0"}, "--seconds takes 1..3600"},
        {"bench_pace", {"--changes", "many"}, "--changes takes 1..100000"},
        {"bench_pace", {"10"}, "takes no arguments"},
        {"bench_render", {"0"}, "FRAMES takes 1..100000"},
        {"bench_render_damage", {"20", "40"}, "one FRAMES"},
        {"bench_render_loop", {"--frames", "60"}, "unknown option '--frames'"},
        {"bench_render_loop", {"60x", "--elements"}, "FRAMES takes 1..100000"},
        {"mb-bench", {"500"}, "FRAMES takes 1000..100000000"},
        {"bench_ota_transfer", {"64MB"}, "MEGABYTES takes 1..1024"},
        {"hu-sim", {"--send", "music"}, "--send needs a JSON document"},
        {"hu-sim", {"--key", "k.pem"}, "belong to hu-sim upgrade"},
        {"hu-sim", {ORV_SOURCE_DIR "/tools/hu-sim/scenarios/music.json", "--bogus"}, "unknown option '--bogus'"},
        {"snapshot", {}, "nothing to do"},
    };
    for (const Mistake& m : mistakes) {
        const ProgramRun r = RunProgram(m.Program, m.Args);
        SCOPED_TRACE(std::string(m.Program) + " " + (m.Args.empty() ? "" : m.Args.back()));
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(FirstLine(r.Err).find(m.Message), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(std::string("usage: ") + m.Program), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Created.empty()) << "created " << r.Created[0];
    }
}

// Every option's number goes through OrvCli_ParseLong: a value is taken whole or not at all, and a
// refused one leaves the option's default alone.
TEST(ProgramCliNumbers, AWholeNumberIsTakenOnlyWhenItIsAllThereAndInRange)
{
    struct Number {
        const char* Text;
        long Min, Max;
        bool Taken;
        long Value;
    };
    const Number numbers[] = {
        {"42", 0, 100, true, 42},
        {"+42", 0, 100, true, 42},
        {"0x1F", 0, 100, true, 31},
        {"0X1f", 0, 100, true, 31},
        {"010", 0, 100, true, 10},  // decimal, not octal
        {"-5", -10, 10, true, -5},
        {"1", 1, 64, true, 1},      // both bounds belong to the range
        {"64", 1, 64, true, 64},
        {"9223372036854775807", 0, LONG_MAX, true, LONG_MAX},
        {"-9223372036854775808", LONG_MIN, 0, true, LONG_MIN},
        {"0", 1, 64, false, 0},
        {"65", 1, 64, false, 0},
        {"-1", 0, 100, false, 0},   // a negative number where the minimum forbids it
        {"9223372036854775808", 0, LONG_MAX, false, 0},  // beyond a long
        {"-9223372036854775809", LONG_MIN, 0, false, 0},
        {"99999999999999999999999", 0, LONG_MAX, false, 0},
        {"", 0, 100, false, 0},
        {"5x", 0, 100, false, 0},
        {"5 ", 0, 100, false, 0},
        {" 5", 0, 100, false, 0},
        {"5.0", 0, 100, false, 0},
        {"x5", 0, 100, false, 0},
        {"-", -10, 10, false, 0},
        {"+", 0, 10, false, 0},
        {"0x", 0, 100, false, 0},
        {"0xG", 0, 100, false, 0},
        {"1e3", 0, 10000, false, 0},
    };
    for (const Number& n : numbers) {
        SCOPED_TRACE(std::string("'") + n.Text + "'");
        long out = 777;
        EXPECT_EQ(OrvCli_ParseLong(n.Text, n.Min, n.Max, &out), n.Taken ? 1 : 0);
        EXPECT_EQ(out, n.Taken ? n.Value : 777);
    }
    long out = 777;
    EXPECT_EQ(OrvCli_ParseLong(nullptr, 0, 100, &out), 0);
    EXPECT_EQ(out, 777);
}

// A new program in build/bin joins the table above, or the table misses it.
TEST(ProgramCliTable, EveryUserProgramOfTheBuildIsInTheTable)
{
    std::set<std::string> inTable;
    for (const Program& p : kPrograms) inTable.insert(p.Name);
    for (const std::string& name : FolderEntries(ORV_BIN_DIR)) {
        const std::string path = std::string(ORV_BIN_DIR) + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IXUSR) == 0) continue;
        const bool testOrBench = name.rfind("test_", 0) == 0 || name.rfind("bench_", 0) == 0 ||
                                 (name.size() > 6 && name.compare(name.size() - 6, 6, "-bench") == 0);
        if (!testOrBench) {
            EXPECT_EQ(inTable.count(name), 1u) << name << " is not in the table of programs";
        }
    }
}

// Every CLUSTER_* switch the sources read is in the cluster's help, with its default.
TEST(ProgramCliHelp, TheClusterHelpNamesEveryEnvironmentSwitch)
{
    const std::string help = RunProgram("cluster", {"--help"}).Out;
    std::string list;
    std::string command = std::string("grep -rhoE '\"CLUSTER_[A-Z_]+\"' '") + ORV_SOURCE_DIR + "/src' '" + ORV_SOURCE_DIR +
                          "/include' | sort -u";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[128];
    int found = 0;
    while (fgets(line, sizeof line, p) != nullptr) {
        std::string name(line + 1);
        name = name.substr(0, name.find('"'));
        found++;
        const size_t at = help.find("  " + name + " ");
        ASSERT_NE(at, std::string::npos) << name << " is missing from cluster --help";
        std::string entry = help.substr(at, help.find("\n  CLUSTER_", at + 1) - at);
        while (!entry.empty() && entry.back() == '\n') entry.pop_back();
        EXPECT_EQ(entry.back(), ']') << name << " does not end with its default in brackets: " << entry;
    }
    pclose(p);
    EXPECT_GT(found, 0) << "no CLUSTER_ variable found in the sources";
}

// Whitespace runs as one space, so that a usage wrapped differently still compares.
std::string Squeeze(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (isspace((unsigned char)c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Each form of each program's usage is in the README as the help prints it.
TEST(ProgramCliHelp, TheReadmeShowsEveryUsageAsTheHelpPrintsIt)
{
    std::string readme = ReadFile(std::string(ORV_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(readme.empty());
    readme = Squeeze(std::regex_replace(readme, std::regex("build/bin/"), ""));
    for (const Program& p : kPrograms) {
        const std::string help = RunProgram(p.Name, {"--help"}).Out;
        // The synopsis: up to the first blank line; each form starts with the program's name.
        std::string synopsis = help.substr(0, help.find("\n\n"));
        synopsis = Squeeze(std::regex_replace(synopsis, std::regex("^usage: "), ""));
        const std::string name = std::string(p.Name) + " ";
        size_t from = 0;
        while (from < synopsis.size()) {
            size_t next = synopsis.find(" " + name, from + 1);
            std::string form = synopsis.substr(from, next == std::string::npos ? std::string::npos : next - from);
            EXPECT_NE(readme.find(form), std::string::npos) << "README lacks: " << form;
            from = next == std::string::npos ? synopsis.size() : next + 1;
        }
    }
}

}  // namespace

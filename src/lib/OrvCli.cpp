// The shared command-line behaviour: help, version and usage errors, in the same words for every
// program.
#include "lib/OrvCli.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef ORV_VERSION
#error "ORV_VERSION comes from the project's version in CMakeLists.txt"
#endif

const char* OrvCli_Version(void) { return ORV_VERSION; }

int OrvCli_PrintHelp(const OrvCliProgram* prog)
{
    fputs(prog->Usage, stdout);
    fputs(prog->Help, stdout);
    return fflush(stdout) == 0 ? 0 : 1;
}

int OrvCli_PrintVersion(const OrvCliProgram* prog)
{
    printf("%s %s\n", prog->Name, ORV_VERSION);
    return fflush(stdout) == 0 ? 0 : 1;
}

int OrvCli_Fail(const OrvCliProgram* prog, const char* fmt, ...)
{
    fprintf(stderr, "%s: ", prog->Name);
    va_list args;
    va_start(args, fmt);
    vfprintf(stderr, fmt, args);
    va_end(args);
    fputc('\n', stderr);
    fputs(prog->Usage, stderr);
    return ORV_CLI_USAGE_ERROR;
}

// The option as the user wrote it: a long option from its argument, a short one from its letter
// (which may sit inside a group such as "-vz").
static void OrvCli_OptionText(char* const* argv, char* out, size_t size)
{
    const char* last = optind > 0 ? argv[optind - 1] : nullptr;
    if (last != nullptr && strncmp(last, "--", 2) == 0) {
        size_t n = strcspn(last, "=");
        snprintf(out, size, "%.*s", (int)n, last);
    } else if (optopt > 0 && optopt < 0x100) {
        snprintf(out, size, "-%c", optopt);
    } else {
        snprintf(out, size, "%s", last != nullptr ? last : "?");
    }
}

int OrvCli_Common(const OrvCliProgram* prog, int c, char* const* argv)
{
    char text[128];
    switch (c) {
    case 'h': return OrvCli_PrintHelp(prog);
    case ORV_CLI_VERSION: return OrvCli_PrintVersion(prog);
    case ':':
        OrvCli_OptionText(argv, text, sizeof text);
        return OrvCli_Fail(prog, "option '%s' needs an argument", text);
    case '?':
        OrvCli_OptionText(argv, text, sizeof text);
        return OrvCli_Fail(prog, "unknown option '%s'", text);
    default: return -1;
    }
}

int OrvCli_ParseLong(const char* text, long min, long max, long* out)
{
    // strtol would skip leading spaces and read "010" as octal; an option's number is neither.
    if (text == nullptr || !(isdigit((unsigned char)text[0]) || text[0] == '+' || text[0] == '-')) return 0;
    const char* digits = text + (text[0] == '+' || text[0] == '-');
    const int base = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') ? 16 : 10;
    char* end = nullptr;
    errno = 0;
    const long value = strtol(text, &end, base);
    if (end == text || *end != '\0' || errno == ERANGE || value < min || value > max) return 0;
    *out = value;
    return 1;
}

int OrvCli_ParseOneNumber(const OrvCliProgram* prog, int argc, char** argv, const char* name, long min, long max,
                          long* out)
{
    static const struct option longOptions[] = {ORV_CLI_STD_OPTIONS, {nullptr, 0, nullptr, 0}};
    const int c = getopt_long(argc, argv, ":h", longOptions, nullptr);
    if (c != -1) return OrvCli_Common(prog, c, argv);
    if (optind < argc && !OrvCli_ParseLong(argv[optind], min, max, out))
        return OrvCli_Fail(prog, "%s takes %ld..%ld, not '%s'", name, min, max, argv[optind]);
    if (argc - optind > 1) return OrvCli_Fail(prog, "one %s, not '%s' too", name, argv[optind + 1]);
    return -1;
}

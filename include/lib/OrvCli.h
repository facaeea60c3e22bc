/* What every program of the build does the same way on its command line: -h/--help prints the
 * usage and the help text on standard output, --version the program's name and the project's
 * version, and a bad option or argument is one line saying what is wrong followed by the usage on
 * standard error, exit status 2. Options are parsed with getopt_long; the programs pass what it
 * returns to OrvCli_Common for these shared cases. */
#ifndef ORV_CLI_H
#define ORV_CLI_H

#include <getopt.h>

/* The getopt_long value of --version (outside every character an option letter can be). */
enum { ORV_CLI_VERSION = 0x100 };

/* The two options every program takes; put them into the long-option table before its end. The
 * short option string must start with ':' (after a leading '-' or '+' if any) and contain 'h', so
 * that getopt_long reports a missing argument as ':' and prints nothing itself. */
#define ORV_CLI_STD_OPTIONS {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, ORV_CLI_VERSION}

/* The exit status of a usage error. */
enum { ORV_CLI_USAGE_ERROR = 2 };

typedef struct Struct_OrvCliProgram {
    const char* Name;  /* "mb-sim" */
    const char* Usage; /* the synopsis, "usage: ..." lines ending in a newline */
    const char* Help;  /* the rest of --help: options, arguments, formats, environment */
} OrvCliProgram;

/* The project's version, set once in the build. */
const char* OrvCli_Version(void);

/* Prints the usage and the help text on standard output; returns 0. */
int OrvCli_PrintHelp(const OrvCliProgram* prog);

/* Prints "NAME VERSION" on standard output; returns 0. */
int OrvCli_PrintVersion(const OrvCliProgram* prog);

/* Prints "NAME: " and the formatted message on one line, then the usage, on standard error;
 * returns ORV_CLI_USAGE_ERROR. */
int OrvCli_Fail(const OrvCliProgram* prog, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

/* Handles what getopt_long returned for the shared cases: 'h' (help, 0), ORV_CLI_VERSION (0), '?'
 * (an unknown option) and ':' (an option without its argument), both a usage error. Returns the
 * exit status the program ends with, or -1 when c is none of these. */
int OrvCli_Common(const OrvCliProgram* prog, int c, char* const* argv);

/* Reads an option's whole number: decimal, or hexadecimal after "0x", with an optional sign and
 * nothing else (no spaces, no unit). Returns 1 and stores it in out when it lies in [min, max];
 * returns 0 and leaves out alone for an empty text, other characters, a value out of range or one
 * beyond a long. */
int OrvCli_ParseLong(const char* text, long min, long max, long* out);

/* The whole command line of a program whose one argument, besides the shared options, is an
 * optional whole number called name, in [min, max]: stores it in out when given. Returns -1 to go
 * on, else the exit status to end with (help, version, a usage error). */
int OrvCli_ParseOneNumber(const OrvCliProgram* prog, int argc, char** argv, const char* name, long min, long max,
                          long* out);

#endif

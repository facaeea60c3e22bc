// Steps the fuzz targets and the seed writer share: the order in which an input picks a head-unit
// service, the head-unit link set up in a private folder, a head-unit byte stream served on a
// socket pair, and inputs handed to loaders that read files.
#ifndef FUZZ_COMMON_H
#define FUZZ_COMMON_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "Protocol/Cdu_TCP.h"
#include "Protocol/Cdu_TCP_App.h"

/* The head-unit services in the order the first byte of a fuzz_cdu_decode input picks them. */
static const UInt08 kFuzz_CduServices[] = {
    FRM_SRV_CDU_NAVIGATION, FRM_SRV_CDU_MUSIC,        FRM_SRV_CDU_RADIO,
    FRM_SRV_CDU_BLUETOOTH,  FRM_SRV_CDU_WEATHER,      FRM_SRV_CDU_ACCOUNT,
    FRM_SRV_CDU_NOTIFICATION, FRM_SRV_CDU_NETRADIO,   FRM_SRV_CDU_UPGRADE,
};

/* The folder for the files of this process: in memory where the system has /dev/shm, since the
 * runs write, truncate and remove files thousands of times a second and a disk's journal would
 * take milliseconds each time. */
inline const std::string& Fuzz_TempDir()
{
    // Asked once: Fuzz_InputFile names its file on every input.
    static const std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return dir;
}

/* Removes the file or folder when the process exits: the runs of every target leave no files of
 * theirs behind (/dev/shm lives in memory). */
inline void Fuzz_RemoveAtExit(const std::string& path)
{
    static std::vector<std::string> paths;
    if (paths.empty())
        atexit([] {
            for (const std::string& p : paths)
                nftw(p.c_str(), [](const char* f, const struct stat*, int, struct FTW*) { return remove(f); }, 8,
                     FTW_DEPTH | FTW_PHYS);
        });
    paths.push_back(path);
}

/* Sets the head-unit link to its initial state, with upgrade packages landing in a folder of this
 * process, never under /data. */
inline void Fuzz_InitHeadUnitLink()
{
    std::string root = Fuzz_TempDir() + "/orv_fuzz_ota_" + std::to_string(getpid());
    setenv("CLUSTER_OTA_ROOT", root.c_str(), 1);
    Fuzz_RemoveAtExit(root);
    CDU_TCP_SetInitialValue();
}

/* Serves one connection whose head unit sends the given bytes and then closes its side: the real
 * frame reader, dispatch, decoders and answers, on a local socket pair. The link ends with the
 * stream, as when a head unit goes away. */
inline void Fuzz_ServeStream(const uint8_t* data, size_t size)
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return;
    int big = 4 << 20;
    setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    size_t sent = 0;
    while (sent < size) {
        ssize_t n = send(fds[0], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += (size_t)n;
    }
    shutdown(fds[0], SHUT_WR); // the head unit has said everything: the link reads up to here
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    volatile Int08 quit = 0;
    CDU_TCP_SetInitialValue();
    CDU_TCP_Serve(fds[1], &quit);
    close(fds[0]);
    close(fds[1]);
}

/* Writes the input to the file orv_fuzz_PID.EXT of this process in Fuzz_TempDir() and returns its
 * path, or an empty path when it cannot be written: the picture, model, font and drive loaders
 * read files. */
inline std::string Fuzz_InputFile(const uint8_t* data, size_t size, const char* ext)
{
    static std::string written;
    std::string path = Fuzz_TempDir() + "/orv_fuzz_" + std::to_string(getpid()) + "." + ext;
    if (written != path) Fuzz_RemoveAtExit(written = path);
    FILE* fp = fopen(path.c_str(), "wb");
    if (fp == nullptr) return "";
    fwrite(data, 1, size, fp);
    fclose(fp);
    return path;
}

#endif

/* A main board on the loopback bus, for tests and benchmarks that drive a running cluster: sends
 * frames as datagrams ([frame][B0..B7][sum]) and reads the answer frames, which carry the display
 * state the cluster reports. */
#ifndef BUS_CLIENT_H
#define BUS_CLIENT_H

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>

#include "Protocol/MainBoard_Bus.h"
#include "Protocol/MainBoard_IIC_App.h"

struct BusClient {
    int fd = -1;

    /* Connects to the cluster's bus on the IPv6 loopback port. */
    explicit BusClient(int port)
    {
        fd = socket(AF_INET6, SOCK_DGRAM, 0);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons((uint16_t)port);
        if (fd >= 0 && connect(fd, (sockaddr*)&a, sizeof a) != 0) {
            close(fd);
            fd = -1;
        }
    }
    ~BusClient()
    {
        if (fd >= 0) close(fd);
    }
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    /* Sends frame frameId with its eight bytes; false when it could not be sent. */
    bool Send(UInt08 frameId, std::initializer_list<int> bytes)
    {
        UInt08 data[8] = {};
        int i = 0;
        for (int b : bytes)
            if (i < 8) data[i++] = (UInt08)b;
        UInt08 dgram[MB_BUS_DGRAM_LEN];
        MB_BUS_PackFrame(frameId, data, dgram);
        return fd >= 0 && send(fd, dgram, sizeof dgram, 0) == (ssize_t)sizeof dgram;
    }

    /* The display state (HMI_DSP_*) of the next answer within timeoutMs, -1 when none came. Older
     * answers waiting are read first; the latest one counts. A send to a bus not open yet comes
     * back as an error on the socket, which a read takes; the wait goes on. */
    int DisplayState(int timeoutMs)
    {
        int state = -1;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        pollfd p = {fd, POLLIN, 0};
        while (fd >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (poll(&p, 1, state < 0 && left.count() > 0 ? (int)left.count() : 0) <= 0) break;
            UInt08 dgram[MB_BUS_DGRAM_LEN];
            if (recv(fd, dgram, sizeof dgram, 0) == (ssize_t)sizeof dgram && dgram[0] == 0)
                state = dgram[1] >> 6;  // answer frame 0x00, B0 bits 6-7
        }
        return state;
    }

    /* The frames of a car powered on in P: date and time, modules, READY, nothing else. */
    void SendPowerOnP()
    {
        Send(0x02, {0x2E, 0xFE, 0x05, 0x1A, 0x76, 0, 0, 0});
        Send(0x04, {0x04, 0, 0, 0, 0x04, 0, 0, 0});
        Send(0x01, {0, 0, 0, 0, 0, 0, 0, 0x04});
        Send(0x00, {0x00, 0x50, 0x00, 0x7D, 0x04, 0x40, 0x09, 0x00});
    }

    /* Sends the frames of SendPowerOnP again and again until an answer reports the page on (past
     * the logo and the self test); false when none did within timeoutMs. */
    bool PowerOnPAndWait(int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            SendPowerOnP();
            if (DisplayState(200) == HMI_DSP_ON) return true;
            usleep(50 * 1000);
        }
        return false;
    }
};

#endif

// Upgrade sessions as a head unit drives them: announcements signed with a key made for this run
// (its public half under the target's own OTA root), pieces of the package, broken connections and
// repeats, through the real link on socket pairs. Each input byte is one step (low three bits: what,
// the other five: how much); some steps take further bytes. A failed check pauses 0 ms in the fuzz
// build, so refused announcements and mismatched packages cost no more than the others.
//
//   0 announce (first frame) with the first 32 x N bytes of the package    4 last piece: the rest
//   1 announce as a single frame, same piece                                5 announce, signature spoiled
//   2 next piece: the next 32 x N bytes                                     6 announce: a JSON text of
//   3 next piece: the next byte's count of input bytes                        the next byte's length
//   7 the connection breaks; the following steps come on a new one
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "FuzzCommon.h"
#include "HuSimClient.h"
#include "HuSimUpgrade.h"

namespace {

std::vector<uint8_t> gPackage;
std::string          gAnnouncement;  // signed with the key the cluster trusts

enum { kStepAnnounce, kStepSingle, kStepPiece, kStepOwnPiece, kStepLast, kStepSpoiled, kStepJson, kStepBreak };

struct Session {
    std::vector<uint8_t> stream;
    uint32_t             msgNo = 1;
    size_t               at = 0;  // how much of the package the pieces so far carried
    uint8_t              nextId = 2;

    void Begin() { Add(HuSim_StartFrame(msgNo++)); }
    void Add(const HuSimFrame& f)
    {
        std::vector<uint8_t> bytes = HuSim_FrameBytes(f);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    void Announce(const std::string& doc, uint8_t type, size_t pieceLen)
    {
        at = pieceLen < gPackage.size() ? pieceLen : gPackage.size();
        HuSimFrame f = HuSim_DataFrame(FRM_SRV_CDU_UPGRADE, doc, std::vector<uint8_t>(gPackage.begin(), gPackage.begin() + at), msgNo++);
        f.frmType = type;
        f.frmId = 1;
        nextId = 2;
        Add(f);
    }
    void Piece(std::vector<uint8_t> bin, bool last)
    {
        HuSimFrame f = HuSim_DataFrame(FRM_SRV_CDU_UPGRADE, "", bin, msgNo++);
        f.frmType = FRM_TYPE_NEXT;
        f.frmId = last ? (uint8_t)FRM_SEQ_END : nextId;
        nextId = nextId == 255 ? 2 : nextId + 1;
        Add(f);
    }
    std::vector<uint8_t> Package(size_t len)
    {
        size_t from = at < gPackage.size() ? at : gPackage.size();
        size_t to = from + len < gPackage.size() ? from + len : gPackage.size();
        at = to;
        return std::vector<uint8_t>(gPackage.begin() + from, gPackage.begin() + to);
    }
    void Serve()
    {
        Fuzz_ServeStream(stream.data(), stream.size());
        stream.clear();
        Begin();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_InitHeadUnitLink();
    char pub[600];
    if (!CDU_TCP_OtaPath(OTA_PATH_PUBKEY, pub, sizeof pub)) abort();
    std::string root = getenv("CLUSTER_OTA_ROOT");
    mkdir(root.c_str(), 0755);
    mkdir((root + "/root").c_str(), 0755);
    mkdir((root + "/root/app").c_str(), 0755);
    std::string key = root + "/private.pem";
    if (!HuSim_MakeRsaKeyPair(2048, key, pub)) abort();
    gPackage.resize(4000);
    uint32_t seed = 29;
    for (uint8_t& b : gPackage) b = (uint8_t)((seed = seed * 1103515245u + 12345u) >> 16);
    std::string md5 = HuSim_Md5Hex(gPackage.data(), gPackage.size());
    std::vector<uint8_t> sign = HuSim_SignMd5Text(key, md5);
    if (sign.size() != 256) abort();
    gAnnouncement = HuSim_UpgradeAnnouncement(md5, (uint32_t)gPackage.size(), sign);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OtaState = OTA_Normal;  // each run starts from an idle cluster
    Session s;
    s.Begin();
    for (size_t i = 0; i < size; i++) {
        uint8_t step = data[i] & 7, n = data[i] >> 3;
        switch (step) {
        case kStepAnnounce: s.Announce(gAnnouncement, FRM_TYPE_FIRST, 32u * n); break;
        case kStepSingle: s.Announce(gAnnouncement, FRM_TYPE_SINGLE, 32u * n); break;
        case kStepPiece: s.Piece(s.Package(32u * n), false); break;
        case kStepOwnPiece: {
            size_t len = i + 1 < size ? data[++i] : 0;
            if (len > size - i - 1) len = size - i - 1;
            s.Piece(std::vector<uint8_t>(data + i + 1, data + i + 1 + len), false);
            i += len;
            break;
        }
        case kStepLast: s.Piece(s.Package(gPackage.size()), true); break;
        case kStepSpoiled: {
            // One digit of the signature list changed: the text still parses, the check fails.
            std::string doc = gAnnouncement;
            size_t digit = doc.find_first_of("0123456789", doc.find("\"sign\"") + 8 + 3 * n);
            if (digit != std::string::npos) doc[digit] = doc[digit] == '9' ? '0' : (char)(doc[digit] + 1);
            s.Announce(doc, FRM_TYPE_FIRST, 0);
            break;
        }
        case kStepJson: {
            size_t len = i + 1 < size ? data[++i] : 0;
            if (len > size - i - 1) len = size - i - 1;
            s.Announce(std::string((const char*)data + i + 1, len), n & 1 ? FRM_TYPE_SINGLE : FRM_TYPE_FIRST, 32u * (n >> 1));
            i += len;
            break;
        }
        case kStepBreak: s.Serve(); break;
        }
    }
    s.Serve();
    // Whatever the session did, no transfer outlives its connection.
    if (OtaState == OTA_TRANSFERING || OtaState == OTA_DECRYPT_SUCC) __builtin_trap();
    return 0;
}

// Listing and DBC file of the main-board signal table. The DBC gives each part its own factor and
// offset such that the parts' physical values add up to the signal's value, so a DBC tool that
// sums them reads what the cluster's decoder stores.
#include "SignalDoc.h"

#include <cjson/cJSON.h>
#include <vector>

#include "OrvCfg.h"
#include "Protocol/MainBoard_SignalVss.h"

namespace {

// The DBC name of a frame, used by the listing and the VSS table too, so that they name the DBC's frames.
std::string FrameName(UInt08 frame)
{
    char name[8];
    snprintf(name, sizeof name, "F_0x%02X", frame);
    return name;
}

const char* RuleText(const MbSignal* s)
{
    switch (s->Rule) {
    case MB_SIG_RULE_KEEP: return "others keep the last value";
    case MB_SIG_RULE_CLAMP: return "others stored as the nearer bound";
    case MB_SIG_RULE_SUBST: return "others stored as ";
    default: return "";
    }
}

// What the decoder does beyond the scale, as one line: special raw values, the rule for values
// outside the range, the selector, the note.
std::string DecoderText(const MbSignal* s)
{
    std::string more;
    for (unsigned k = 0; k < s->SpecialNum; ++k)
        more += "raw " + std::to_string(s->Specials[k].Raw) + " stored as " + std::to_string(s->Specials[k].Value) + "; ";
    if (s->Rule != MB_SIG_RULE_STORED)
        more += std::string(RuleText(s)) + (s->Rule == MB_SIG_RULE_SUBST ? std::to_string(s->Subst) : "") + "; ";
    if (s->Selector != nullptr) more += "carried while " + std::string(s->Selector) + " = " + std::to_string(s->SelectValue) + "; ";
    if (s->DecodedBy != s->Frame) more += "decoded with frame " + std::to_string(s->DecodedBy) + "; ";
    if (s->Note != nullptr) more += std::string(s->Note) + "; ";
    return more.empty() ? more : more.substr(0, more.size() - 2);
}

std::string PartText(const MbSigPart& p)
{
    std::string t = std::to_string(p.Byte * 8 + p.Bit) + "|" + std::to_string(p.Length) + (p.BigEndian ? "@0" : "@1");
    if (p.Inverted) t += " inverted";
    if (p.Shift != 0) t += " <<" + std::to_string(p.Shift);
    return t;
}

std::vector<const MbSignal*> SignalsOfFrame(UInt08 frame)
{
    std::vector<const MbSignal*> out;
    for (UInt16 i = 0; i < MB_SIG_Count(); ++i)
        if (MB_SIG_At(i)->Frame == frame) out.push_back(MB_SIG_At(i));
    return out;
}

// The selectors of a frame, in table order: at most two in this frame layout.
std::vector<const MbSignal*> SelectorsOfFrame(UInt08 frame)
{
    std::vector<const MbSignal*> out;
    for (const MbSignal* s : SignalsOfFrame(frame))
        for (const MbSignal* d : SignalsOfFrame(frame))
            if (d->Selector != nullptr && MB_SIG_Find(d->Selector) == s) {
                out.push_back(s);
                break;
            }
    return out;
}

// Physical factor and offset of one part, so that the parts add up to the signal's value.
void PartScale(const MbSignal* s, unsigned k, double* factor, double* offset)
{
    const MbSigPart& p = s->Parts[k];
    double weight = (double)s->Factor * (double)(1u << p.Shift);
    *factor = p.Inverted ? -weight : weight;
    *offset = (p.Inverted ? weight * (double)((1u << p.Length) - 1u) : 0.0) + (k == 0 ? s->Offset : 0);
}

std::string Number(double v)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace

std::string SignalDoc_DbcName(const MbSignal* sig, int part)
{
    std::string n;
    for (const char* c = sig->Name; *c; ++c) n += isalnum((unsigned char)*c) ? *c : '_';
    while (!n.empty() && n.back() == '_') n.pop_back();
    if (part >= 0) n += "_p" + std::to_string(part);
    return n;
}

void SignalDoc_WriteList(FILE* out)
{
    fprintf(out, "Main-board signals: frame, bits (start|length@1 little-endian, @0 big-endian: start is the\n"
                 "most significant bit; parts shifted into place), value = raw x factor + offset, and in the\n"
                 "last column the COVESA VSS path where the signal has one (mb-sim --vss: its values).\n\n");
    for (UInt16 i = 0; i < MB_SIG_Count(); ++i) {
        const MbSignal* s = MB_SIG_At(i);
        std::string bits;
        for (unsigned k = 0; k < s->PartNum; ++k) bits += (k ? " + " : "") + PartText(s->Parts[k]);
        std::string name = s->Name;
        if (name.size() < 32) name.resize(32, ' ');
        std::string line = FrameName(s->Frame) + "  " + name + " " + bits;
        if (s->Factor != 1 || s->Offset != 0) line += "  x" + std::to_string(s->Factor) + (s->Offset < 0 ? "" : "+") + std::to_string(s->Offset);
        line += "  " + std::to_string(s->Min) + ".." + std::to_string(s->Max);
        if (s->Unit[0] != '\0') line += std::string(" ") + s->Unit;
        const MbVss* vss = MB_VSS_OfSignal(s->Name);
        if (vss != nullptr) line += std::string(line.size() < 78 ? 78 - line.size() : 1, ' ') + " " + vss->Path;
        fprintf(out, "%s\n", line.c_str());
        std::string more = DecoderText(s);
        if (!more.empty()) fprintf(out, "        %s\n", more.c_str());
        if (s->ValueNum != 0) {
            fprintf(out, "        values:");
            for (unsigned k = 0; k < s->ValueNum; ++k)
                fprintf(out, "%s %d %s", k ? "," : "", (int)s->Values[k].Value, s->Values[k].Name);
            fprintf(out, "\n");
        }
    }
}

namespace {

// One VSS row as a JSON object, or NULL when its signal is not in the table.
cJSON* VssEntry(const MbVss* v, UInt32 base)
{
    const MbSignal* s = MB_SIG_Find(v->Signal);
    if (s == nullptr) return nullptr;
    cJSON* e = cJSON_CreateObject();
    cJSON_AddStringToObject(e, "frame", FrameName(s->Frame).c_str());
    cJSON_AddNumberToObject(e, "id", (double)(base + s->Frame));
    cJSON_AddStringToObject(e, "signal", s->Name);
    cJSON* dbc = cJSON_AddArrayToObject(e, "dbc_signals");
    for (unsigned k = 0; k < s->PartNum; ++k)
        cJSON_AddItemToArray(dbc, cJSON_CreateString(SignalDoc_DbcName(s, s->PartNum > 1 ? (int)k : -1).c_str()));
    const MbSignal* sel = MB_SIG_Find(s->Selector);
    UInt32 raw = 0;
    if (sel != nullptr && MB_SIG_ValueToRaw(sel, s->SelectValue, &raw) == 0) {
        cJSON* when = cJSON_AddObjectToObject(e, "multiplexed_by");
        cJSON_AddStringToObject(when, "signal", SignalDoc_DbcName(sel, -1).c_str());
        cJSON_AddNumberToObject(when, "raw", raw);
    }
    cJSON_AddStringToObject(e, "datatype", v->Datatype);
    if (v->Unit[0] != '\0') cJSON_AddStringToObject(e, "unit", v->Unit);
    if (v->Values == nullptr) {
        cJSON_AddNumberToObject(e, "factor", v->Factor);
        cJSON_AddNumberToObject(e, "offset", v->Offset);
        return e;
    }
    cJSON* values = cJSON_AddArrayToObject(e, "values");
    for (unsigned k = 0; k < v->ValueNum; ++k) {
        cJSON* m = cJSON_CreateObject();
        cJSON_AddItemToObject(m, "vss", cJSON_Parse(v->Values[k].Vss));
        if (MB_SIG_ValueToRaw(s, v->Values[k].Value, &raw) == 0) cJSON_AddNumberToObject(m, "raw", raw);
        const char* name = MB_SIG_ValueName(s, v->Values[k].Value);
        if (name != nullptr) cJSON_AddStringToObject(m, "name", name);
        cJSON_AddItemToArray(values, m);
    }
    return e;
}

}  // namespace

bool SignalDoc_WriteVss(FILE* out, UInt32 base)
{
    cJSON* doc = cJSON_CreateObject();
    bool ok = true;
    for (UInt16 i = 0; i < MB_VSS_Count(); ++i) {
        cJSON* e = VssEntry(MB_VSS_At(i), base);
        if (e == nullptr) {
            fprintf(stderr, "VSS path %s names no signal (%s)\n", MB_VSS_At(i)->Path, MB_VSS_At(i)->Signal);
            ok = false;
            continue;
        }
        cJSON_AddItemToObject(doc, MB_VSS_At(i)->Path, e);
    }
    char* text = cJSON_Print(doc);
    if (text != nullptr) fprintf(out, "%s\n", text);
    ok = ok && text != nullptr;
    cJSON_free(text);
    cJSON_Delete(doc);
    return ok;
}

void SignalDoc_WriteDbc(FILE* out, UInt32 base)
{
    fprintf(out, "VERSION \"\"\n\nNS_ :\n    CM_\n    VAL_\n    SG_MUL_VAL_\n\nBS_:\n\nBU_: MainBoard Cluster\n\n");
    std::vector<std::string> comments, values, muxValues;
    for (UInt08 frame = 0; frame < ID_FRAME_R_NUM; ++frame) {
        const UInt32 id = base + frame;
        fprintf(out, "BO_ %u %s: 8 MainBoard\n", (unsigned)id, FrameName(frame).c_str());
        std::vector<const MbSignal*> selectors = SelectorsOfFrame(frame);
        const bool extended = selectors.size() > 1;
        for (const MbSignal* s : SignalsOfFrame(frame)) {
            // Multiplex indicator: the first selector is the multiplexor; a second one is written
            // as selected by the first for every value of it, which extended multiplexing allows.
            std::string mux;
            if (!selectors.empty() && s == selectors[0]) mux = " M";
            if (extended && s == selectors[1]) {
                mux = " m0M";
                muxValues.push_back("SG_MUL_VAL_ " + std::to_string(id) + " " + SignalDoc_DbcName(s, -1) + " " +
                                    SignalDoc_DbcName(selectors[0], -1) + " 0-" +
                                    std::to_string(MB_SIG_RawMask(selectors[0])) + ";");
            }
            const MbSignal* sel = MB_SIG_Find(s->Selector);
            UInt32 selRaw = 0;
            if (sel != nullptr) {
                MB_SIG_ValueToRaw(sel, s->SelectValue, &selRaw);
                mux = " m" + std::to_string(selRaw);
            }
            const bool parts = s->PartNum > 1;
            for (unsigned k = 0; k < s->PartNum; ++k) {
                const MbSigPart& p = s->Parts[k];
                double factor, offset;
                PartScale(s, k, &factor, &offset);
                double a = offset, b = offset + factor * (double)((1u << p.Length) - 1u);
                double lo = parts ? (a < b ? a : b) : s->Min, hi = parts ? (a < b ? b : a) : s->Max;
                std::string name = SignalDoc_DbcName(s, parts ? (int)k : -1);
                if (sel != nullptr && extended)
                    muxValues.push_back("SG_MUL_VAL_ " + std::to_string(id) + " " + name + " " +
                                        SignalDoc_DbcName(sel, -1) + " " + std::to_string(selRaw) + "-" +
                                        std::to_string(selRaw) + ";");
                fprintf(out, " SG_ %s%s : %u|%u@%c+ (%s,%s) [%s|%s] \"%s\" Cluster\n", name.c_str(), mux.c_str(),
                        (unsigned)(p.Byte * 8 + p.Bit), (unsigned)p.Length, p.BigEndian ? '0' : '1',
                        Number(factor).c_str(), Number(offset).c_str(), Number(lo).c_str(), Number(hi).c_str(),
                        s->Unit);
                std::string text = std::string(s->Name);
                if (parts)
                    text += " (part " + std::to_string(k) + " of " + std::to_string(s->PartNum) +
                            "; its bits are not adjacent, the signal is the sum of its parts)";
                std::string rules = DecoderText(s);
                if (!rules.empty()) text += ": " + rules;
                comments.push_back("CM_ SG_ " + std::to_string(id) + " " + name + " \"" + text + "\";");
                if (s->ValueNum != 0 && !parts) {
                    std::string v = "VAL_ " + std::to_string(id) + " " + name;
                    for (unsigned n = 0; n < s->ValueNum; ++n) {
                        UInt32 raw = 0;
                        if (MB_SIG_ValueToRaw(s, s->Values[n].Value, &raw) == 0)
                            v += " " + std::to_string(raw) + " \"" + s->Values[n].Name + "\"";
                    }
                    values.push_back(v + " ;");
                }
            }
        }
        fprintf(out, "\n");
    }
    for (const std::string& c : comments) fprintf(out, "%s\n", c.c_str());
    for (const std::string& v : values) fprintf(out, "%s\n", v.c_str());
    for (const std::string& m : muxValues) fprintf(out, "%s\n", m.c_str());
}

/* The main-board signal table written out for people and for the automotive tools: a listing
 * (mb-sim --signals), a DBC file (mb-sim --dbc) whose frame identifiers start at a base, and the
 * VSS mapping as JSON (mb-sim --vss). */
#ifndef SIGNAL_DOC_H
#define SIGNAL_DOC_H

#include <cstdio>
#include <string>

#include "BaseTypes.h"
#include "Protocol/MainBoard_Signals.h"

/* Lists every signal: frame, bits, accepted values, unit, VSS path, what other values do, value
 * names. */
void SignalDoc_WriteList(FILE* out);

/* Writes the frames and signals as a DBC file, frame n having the identifier base + n. Selector
 * fields become multiplexors (extended multiplexing where a frame has two); a signal whose bits
 * are not adjacent is written as its parts "NAME_p0", "NAME_p1" ..., whose values add up to the
 * signal's value, with a comment that says so. */
void SignalDoc_WriteDbc(FILE* out, UInt32 base);

/* Writes the VSS table as one JSON object: for each VSS path the DBC frame (name and identifier),
 * the signal and the DBC signals that carry it (its parts, whose values add up, where its bits are
 * not adjacent), the selector value it is carried under, the VSS datatype and unit, and either the
 * scale (VSS value = signal value x factor + offset) or the value mapping (VSS value, raw DBC
 * value, value name). Returns false when a row names no signal of the table. */
bool SignalDoc_WriteVss(FILE* out, UInt32 base);

/* The DBC name of a signal or of one of its parts (part < 0: the whole signal). */
std::string SignalDoc_DbcName(const MbSignal* sig, int part);

#endif

/* The main-board signals that have a counterpart in the standard COVESA VSS 4.x signal tree, by
 * their VSS path: one table beside the signal table. A signal without a standard
 * counterpart has no row and keeps its own name only; every path here is a path of the standard
 * tree. A VSS value becomes the signal's value through a value mapping (enumerations, booleans)
 * or a scale (VSS value = signal value x Factor + Offset), so that a VSS-based stack can feed the
 * cluster by the DBC, and drive scripts can name signals by their paths. */
#ifndef MAINBOARD_SIGNAL_VSS_H
#define MAINBOARD_SIGNAL_VSS_H

#include "BaseTypes.h"
#include "Protocol/MainBoard_Signals.h"

/* A VSS value and the signal value that carries it. Vss is the value as JSON writes it: a
 * number, true / false, or a string in quotes ("\"ON\""). */
typedef struct Struct_MbVssValue {
    Int32       Value;
    const char* Vss;
} MbVssValue;

typedef struct Struct_MbVss {
    const char*       Path;     /* "Vehicle.Speed" */
    const char*       Signal;   /* the signal's name in the signal table */
    const char*       Datatype; /* VSS datatype: boolean, float, int8, uint16, uint32, string */
    const char*       Unit;     /* VSS unit, "" when it has none */
    double            Factor;   /* without a value mapping: VSS value = value x Factor + Offset */
    double            Offset;
    const MbVssValue* Values;   /* the value mapping, or NULL */
    UInt16            ValueNum;
} MbVss;

/* Number of rows. */
UInt16 MB_VSS_Count(void);

/* Row i (NULL past the end). */
const MbVss* MB_VSS_At(UInt16 i);

/* The row of a VSS path, or NULL. */
const MbVss* MB_VSS_Find(const char* path);

/* The row of a signal of the signal table, or NULL when it has no VSS counterpart. */
const MbVss* MB_VSS_OfSignal(const char* signal);

/* Reads a value in VSS terms ("127", "true", "ON", "22.5") as the signal's value. Returns 0, or -1
 * with a reason: not a VSS value of the path, or a number that no signal value carries. */
Int32 MB_VSS_ParseValue(const MbVss* row, const char* text, long* value, const char** why);

#endif

// The VSS table. Left and right are the vehicle's; the doors' DriverSide is the left side, as VSS
// takes it for a vehicle whose driver sits on the left (Vehicle.Cabin.DriverPosition LEFT), which
// this cluster's car is. Lamp bits of the indicator bytes map where a bit means exactly the VSS
// state (a lamp lit by a fault, or a pair of bits such as the low beam's, has no row).
#include "Protocol/MainBoard_SignalVss.h"
#include "Protocol/MainBoard_IIC_App.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const MbVssValue mMbVss_Bool[] = {{0, "false"}, {1, "true"}};
const MbVssValue mMbVss_Gear[] = {{GEAR_N, "0"}, {GEAR_R, "-1"}, {GEAR_P, "126"}, {GEAR_D, "127"}};
const MbVssValue mMbVss_WorkMode[] = {{WORK_MODE_OFF, "\"OFF\""}, {WORK_MODE_ON, "\"ON\""}};

constexpr MbVss Scaled(const char* path, const char* signal, const char* type, const char* unit, double factor = 1,
                       double offset = 0)
{
    return MbVss{path, signal, type, unit, factor, offset, nullptr, 0};
}

template <size_t N>
constexpr MbVss Mapped(const char* path, const char* signal, const char* type, const MbVssValue (&values)[N])
{
    return MbVss{path, signal, type, "", 1, 0, values, (UInt16)N};
}

constexpr MbVss Bool(const char* path, const char* signal) { return Mapped(path, signal, "boolean", mMbVss_Bool); }

const MbVss mMbVss_Table[] = {
    Scaled("Vehicle.Speed", "Speed", "float", "km/h"),
    Scaled("Vehicle.Powertrain.TractionBattery.StateOfCharge.Displayed", "Battery", "float", "percent"),
    Mapped("Vehicle.Powertrain.Transmission.SelectedGear", "Gear", "int8", mMbVss_Gear),
    Scaled("Vehicle.Powertrain.Range", "TripRange", "uint32", "m", 1000),
    Mapped("Vehicle.LowVoltageSystemState", "WorkMode", "string", mMbVss_WorkMode),
    Scaled("Vehicle.Exterior.AirTemperature", "Temperature", "float", "celsius"),
    Scaled("Vehicle.ADAS.CruiseControl.SpeedSet", "VuskSpeed", "float", "km/h"),
    Scaled("Vehicle.TraveledDistance", "Odo", "float", "km"),
    Scaled("Vehicle.TraveledDistanceSinceStart", "TripSinceIGON", "float", "km", 0.1),
    Scaled("Vehicle.Powertrain.TractionBattery.Charging.TimeToComplete", "ChargingTimeNeed", "uint32", "s", 60),
    Scaled("Vehicle.Chassis.Axle.Row1.Wheel.Left.Tire.Pressure", "TirePressureLF", "uint16", "kPa", 10),
    Scaled("Vehicle.Chassis.Axle.Row1.Wheel.Right.Tire.Pressure", "TirePressureRF", "uint16", "kPa", 10),
    Scaled("Vehicle.Chassis.Axle.Row2.Wheel.Left.Tire.Pressure", "TirePressureLB", "uint16", "kPa", 10),
    Scaled("Vehicle.Chassis.Axle.Row2.Wheel.Right.Tire.Pressure", "TirePressureRB", "uint16", "kPa", 10),
    Scaled("Vehicle.Chassis.Axle.Row1.Wheel.Left.Tire.Temperature", "TireTemperatureLF", "float", "celsius", 1, -60),
    Scaled("Vehicle.Chassis.Axle.Row1.Wheel.Right.Tire.Temperature", "TireTemperatureRF", "float", "celsius", 1, -60),
    Scaled("Vehicle.Chassis.Axle.Row2.Wheel.Left.Tire.Temperature", "TireTemperatureLB", "float", "celsius", 1, -60),
    Scaled("Vehicle.Chassis.Axle.Row2.Wheel.Right.Tire.Temperature", "TireTemperatureRB", "float", "celsius", 1, -60),
    Bool("Vehicle.Chassis.ParkingBrake.IsEngaged", "Indicator[2].sbit.b0"),
    Bool("Vehicle.Cabin.Door.Row1.DriverSide.IsOpen", "Indicator[5].sbit.b0"),
    Bool("Vehicle.Cabin.Door.Row2.DriverSide.IsOpen", "Indicator[5].sbit.b1"),
    Bool("Vehicle.Cabin.Door.Row1.PassengerSide.IsOpen", "Indicator[5].sbit.b2"),
    Bool("Vehicle.Cabin.Door.Row2.PassengerSide.IsOpen", "Indicator[5].sbit.b3"),
    Bool("Vehicle.Body.Trunk.Front.IsOpen", "Indicator[5].sbit.b4"),
    Bool("Vehicle.Body.Trunk.Rear.IsOpen", "Indicator[5].sbit.b5"),
    Bool("Vehicle.Body.Lights.Fog.Rear.IsOn", "Indicator[6].sbit.b1"),
    Bool("Vehicle.Body.Lights.Parking.IsOn", "Indicator[6].sbit.b2"),
    Bool("Vehicle.Body.Lights.Beam.High.IsOn", "Indicator[6].sbit.b3"),
    Bool("Vehicle.Body.Lights.DirectionIndicator.Left.IsSignaling", "Indicator[6].sbit.b6"),
    Bool("Vehicle.Body.Lights.DirectionIndicator.Right.IsSignaling", "Indicator[6].sbit.b7"),
    Bool("Vehicle.Powertrain.TractionBattery.Charging.IsChargingCableConnected", "Indicator[7].sbit.b6"),
};

const UInt16 mMbVss_Count = sizeof mMbVss_Table / sizeof mMbVss_Table[0];

// A mapped value as written in a drive: strings without their quotes.
bool SameValue(const char* vss, const char* text)
{
    size_t n = strlen(vss);
    if (n >= 2 && vss[0] == '"') return strlen(text) == n - 2 && strncmp(vss + 1, text, n - 2) == 0;
    return strcmp(vss, text) == 0;
}

// The row whose name of the given kind (its path, or its signal's name) is text.
const MbVss* FindBy(const char* MbVss::*name, const char* text)
{
    if (text == nullptr) return nullptr;
    for (const MbVss& v : mMbVss_Table)
        if (strcmp(v.*name, text) == 0) return &v;
    return nullptr;
}

}  // namespace

UInt16 MB_VSS_Count(void) { return mMbVss_Count; }

const MbVss* MB_VSS_At(UInt16 i) { return i < mMbVss_Count ? &mMbVss_Table[i] : nullptr; }

const MbVss* MB_VSS_Find(const char* path) { return FindBy(&MbVss::Path, path); }

const MbVss* MB_VSS_OfSignal(const char* signal) { return FindBy(&MbVss::Signal, signal); }

Int32 MB_VSS_ParseValue(const MbVss* row, const char* text, long* value, const char** why)
{
    if (text == nullptr || *text == '\0') {
        *why = "no value";
        return -1;
    }
    if (row->Values != nullptr) {
        for (unsigned i = 0; i < row->ValueNum; ++i)
            if (SameValue(row->Values[i].Vss, text)) {
                *value = row->Values[i].Value;
                return 0;
            }
        *why = "not a value of this VSS path (mb-sim --vss lists them)";
        return -1;
    }
    char* end = nullptr;
    const double x = strtod(text, &end);
    if (*end != '\0' || !std::isfinite(x)) {
        *why = "not a number";
        return -1;
    }
    const double v = (x - row->Offset) / row->Factor;
    const double whole = std::round(v);
    if (std::fabs(v - whole) > 1e-6 || std::fabs(whole) > 2147483647.0) {
        *why = "not a step of the signal's scale";
        return -1;
    }
    *value = (long)whole;
    return 0;
}

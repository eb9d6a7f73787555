#pragma once

#include <QtGlobal>

#include <cstddef>

// The controller board's two settings blocks, stored byte for byte as the board sends them.
// Their multi-byte fields are little-endian, as are the hosts the program runs on, so the
// records below overlay the blocks directly (the layout is checked at compile time).
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the board's settings blocks are little-endian");

// Calibration values and drive settings (140 bytes). Element i of an array belongs to LED,
// pump channel or pressure sensor i + 1.
struct ElecParam
{
    quint8 ledCtrlCurrennt[16];
    quint32 pumpPWMStep[4];
    quint16 pumpOscPeriod[4]; // milliseconds
    qint32 ntcCaliValue;      // tenths of a degree C
    quint8 pumpPeriod[6];     // pump setting T
    qint16 pressuerSensorCaliValue[5];
    quint8 reserved1[10];
    quint16 ledFbBrightness[11];
    quint8 reserved2[8];
    quint8 pumpStepWidth[6]; // pump setting V
    quint16 led_gs_brightness[16];
    quint16 record_flag;
};

// Card-check thresholds (c_) and settings of the board's own run (s1_ .. s5_), 36 int16.
struct ElecThParam
{
    qint16 c_come_pd_slope;
    qint16 c_leave_pd_slope;
    qint16 c_fast_adj_v;
    qint16 c_air_ps_th;
    qint16 c_null_card_pd_low;
    qint16 c_null_card_pd_high;
    qint16 c_null_card_ps;
    qint16 c_base_pwm_value;
    qint16 s1_pwm_start;
    qint16 s1_pwm_sum;
    qint16 s1_pwm_offset;
    qint16 s1_pwm_cycle;
    qint16 s2_pwm_sum;
    qint16 s2_pwm_offset;
    qint16 s2_pwm_cycle;
    qint16 s2_sample_ps;
    qint16 s3_pwm_sum;
    qint16 s3_pwm_offset;
    qint16 s3_pwm_cycle;
    qint16 s3_sample_ps;
    qint16 s3_ch1_pump_delay;
    qint16 s3_ch2_pump_delay;
    qint16 s3_ch3_pump_delay;
    qint16 s3_ch4_pump_delay;
    qint16 s4_pwm_sum;
    qint16 s4_pwm_offset;
    qint16 s4_pwm_cycle;
    qint16 s4_sample_ps;
    qint16 s4_led9_points;
    qint16 s5_ps_lower;
    qint16 s5_ps_upper;
    qint16 s5_inside_ps_ref;
    qint16 s5_pwm_lower;
    qint16 s5_pwm_upper;
    qint16 s5_pwm_extend_v;
    qint16 s5_pwm_sum;

    static constexpr int kFieldCount = 36;
    // Field names in block order (the log texts).
    static const char *const kFieldNames[kFieldCount];
};

static_assert(sizeof(ElecParam) == 140, "ElecParam is the board's 140-byte block");
static_assert(offsetof(ElecParam, pumpOscPeriod) == 32 && offsetof(ElecParam, ntcCaliValue) == 40 &&
                  offsetof(ElecParam, pressuerSensorCaliValue) == 50 && offsetof(ElecParam, ledFbBrightness) == 70 &&
                  offsetof(ElecParam, pumpStepWidth) == 100 && offsetof(ElecParam, led_gs_brightness) == 106 &&
                  offsetof(ElecParam, record_flag) == 138,
              "ElecParam layout");
static_assert(sizeof(ElecThParam) == 72, "ElecThParam is the board's 72-byte block");

// One element of the ElecParam block on the wire: the elements are numbered from 1 in block
// order, every array element and every reserved byte counting as one.
enum McuParamId : quint8
{
    McuLedCtrlCurrent1 = 1, // .. 16: LED 1..16
    McuPumpPWMStep1 = 17,   // .. 20
    McuPumpOscPeriod1 = 21, // .. 24: pump channel 1..4
    McuNtcCaliValue = 25,
    McuPumpPeriod1 = 26,      // .. 31: pump channel 1..6 (T)
    McuPressureCali1 = 32,    // .. 36: pressure sensor 1..5
    McuReserved1First = 37,   // .. 46
    McuLedFbBrightness1 = 47, // .. 57: LED 1..11
    McuReserved2First = 58,   // .. 65
    McuPumpStepWidth1 = 66,   // .. 71: pump channel 1..6 (V)
    McuLedGsBrightness1 = 72, // .. 87
    McuRecordFlag = 88,
};

// The identifier `offset` elements after `first`, e.g. mcuParamId(McuPumpOscPeriod1, ch).
inline McuParamId mcuParamId(McuParamId first, int offset)
{
    return McuParamId(int(first) + offset);
}

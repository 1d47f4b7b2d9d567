// The PC's key codes. An ordinary key is its character code; an extended key comes as 0 and then
// its scan code (pc_dos_getch hands out the two bytes one at a time).
#pragma once
#include <cstdint>

// ---- Characters ----------------------------------------------------------------------------
constexpr int16_t KEY_CTRL_C = 0x03;  // Ctrl-Break at a key read
constexpr int16_t KEY_BACKSPACE = 0x08;
constexpr int16_t KEY_TAB = 0x09;
constexpr int16_t KEY_ENTER = 0x0D;
constexpr int16_t KEY_ESC = 0x1B;
constexpr int16_t KEY_BLANK = 0x20;

// ---- Scan codes of extended keys -----------------------------------------------------------
// F1 to F10 in a row.
constexpr int16_t KEY_F1 = 0x3B, KEY_F2 = 0x3C, KEY_F3 = 0x3D, KEY_F4 = 0x3E, KEY_F5 = 0x3F,
                  KEY_F6 = 0x40, KEY_F7 = 0x41, KEY_F8 = 0x42, KEY_F9 = 0x43, KEY_F10 = 0x44;
constexpr int16_t KEY_HOME = 0x47, KEY_UP = 0x48, KEY_PGUP = 0x49, KEY_LEFT = 0x4B,
                  KEY_RIGHT = 0x4D, KEY_END = 0x4F, KEY_DOWN = 0x50, KEY_PGDN = 0x51,
                  KEY_INS = 0x52, KEY_DEL = 0x53;
// Alt with a letter: the scan code of the letter's key.
constexpr int16_t KEY_ALT_A = 0x1E, KEY_ALT_B = 0x30, KEY_ALT_C = 0x2E, KEY_ALT_D = 0x20,
                  KEY_ALT_E = 0x12, KEY_ALT_F = 0x21, KEY_ALT_G = 0x22, KEY_ALT_H = 0x23,
                  KEY_ALT_I = 0x17, KEY_ALT_J = 0x24, KEY_ALT_K = 0x25, KEY_ALT_L = 0x26,
                  KEY_ALT_M = 0x32, KEY_ALT_N = 0x31, KEY_ALT_O = 0x18, KEY_ALT_P = 0x19,
                  KEY_ALT_Q = 0x10, KEY_ALT_R = 0x13, KEY_ALT_S = 0x1F, KEY_ALT_T = 0x14,
                  KEY_ALT_U = 0x16, KEY_ALT_V = 0x2F, KEY_ALT_W = 0x11, KEY_ALT_X = 0x2D,
                  KEY_ALT_Y = 0x15, KEY_ALT_Z = 0x2C;
// The same by letter, A to Z.
// clang-format off
inline constexpr uint8_t KEY_ALT_LETTER[26] = {
    KEY_ALT_A, KEY_ALT_B, KEY_ALT_C, KEY_ALT_D, KEY_ALT_E, KEY_ALT_F, KEY_ALT_G, KEY_ALT_H, KEY_ALT_I,
    KEY_ALT_J, KEY_ALT_K, KEY_ALT_L, KEY_ALT_M, KEY_ALT_N, KEY_ALT_O, KEY_ALT_P, KEY_ALT_Q, KEY_ALT_R,
    KEY_ALT_S, KEY_ALT_T, KEY_ALT_U, KEY_ALT_V, KEY_ALT_W, KEY_ALT_X, KEY_ALT_Y, KEY_ALT_Z};
// clang-format on
// Alt with a digit, by digit 0 to 9: Alt-1 to Alt-9 are 78h to 80h, Alt-0 81h.
// clang-format off
inline constexpr uint8_t KEY_ALT_DIGIT[10] = {0x81, 0x78, 0x79, 0x7A, 0x7B,
                                              0x7C, 0x7D, 0x7E, 0x7F, 0x80};
// clang-format on

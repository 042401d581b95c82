/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, first over all
 * 256 byte values and then over chosen characters. Text with no byte form must make CanEncode and
 * the strict FromUtf8 fail alike, while FromUtf8Lossy puts a question mark in its place. The tests
 * share no state.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"

namespace zvt_platform_cp1252_test {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = cp1252::ToUtf8(all);
    EXPECT_TRUE(cp1252::CanEncode(utf8));
    std::string back;
    ASSERT_TRUE(cp1252::FromUtf8(utf8, back));
    EXPECT_EQ(back, all);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(cp1252::FromUnicode(cp1252::ToUnicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp1252, TableOfCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    // Bytes 0x81 and 0x9D stand for the control characters of the same number: U+0081 is written
    // C2 81 in UTF-8.
    const Case cases[] = {
        {0x41, "A"},          {0x80, "\u20AC"},     {0x82, "\u201A"}, {0x83, "\u0192"},
        {0x8A, "\u0160"},     {0x8C, "\u0152"},     {0x8E, "\u017D"}, {0x91, "\u2018"},
        {0x93, "\u201C"},     {0x96, "\u2013"},     {0x99, "\u2122"}, {0x9C, "\u0153"},
        {0x9F, "\u0178"},     {0xA0, "\u00A0"},     {0xB0, "\u00B0"}, {0xBF, "\u00BF"},
        {0xC1, "\u00C1"},     {0xD1, "\u00D1"},     {0xE9, "\u00E9"}, {0xF3, "\u00F3"},
        {0xFF, "\u00FF"},     {0x81, "\xC2\x81"},   {0x9D, "\xC2\x9D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
        std::string back;
        EXPECT_TRUE(cp1252::FromUtf8(c.utf8, back));
        EXPECT_EQ(back, std::string(1, static_cast<char>(c.byte))) << int(c.byte);
    }
    // The n can follow the escape directly because it is no hexadecimal digit; a letter from a to
    // f would become part of it.
    EXPECT_EQ(cp1252::ToUtf8("Edici\xF3n"), "Edici\u00F3n");
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        const char* utf8;
        const char* lossy;
    };
    // A broken sequence costs one question mark, however many bytes it has: ED A0 80 gives one,
    // and after a lone C3 the parenthesis is kept.
    const Case cases[] = {
        {"\u4E2D", "?"},                  // CJK
        {"a\u0100b", "a?b"},              // just above Latin-1, not in the table
        {"\u0080", "?"},                  // C1 control that 0x80 does not stand for
        {"x\xF0\x9F\x98\x80y", "x?y"},    // outside the basic plane
        {"\xC3", "?"},                    // truncated sequence
        {"\xC3(", "?("},                  // bad continuation byte
        {"\xC0\xAF", "?"},                // overlong form
        {"\xED\xA0\x80", "?"},            // surrogate
        {"\xFF", "?"},                    // not a lead byte
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(cp1252::CanEncode(c.utf8)) << c.lossy;
        std::string out;
        EXPECT_FALSE(cp1252::FromUtf8(c.utf8, out)) << c.lossy;
        EXPECT_EQ(cp1252::FromUtf8Lossy(c.utf8), c.lossy);
    }
    // -1 lies outside 0 to 255, so a refusal cannot be confused with byte 0xFF.
    EXPECT_EQ(cp1252::FromUnicode(0x4E2D), -1);
    EXPECT_TRUE(cp1252::CanEncode(""));
    EXPECT_TRUE(cp1252::CanEncode("\u00BFGuardar cambios? \u20AC"));
}

}  // namespace
}  // namespace zvt_platform_cp1252_test

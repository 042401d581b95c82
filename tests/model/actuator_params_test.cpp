// The electric actuator's parameter text: read by columns, defaults for a text that does not
// hold the layout, and written back bounded.
#include "model/actuator_params.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zvt_model_actuator_params_test {
namespace {

namespace {

TEST(ActuatorParams, ReadsTheColumns) {
    struct Case {
        const char* text;
        bool ok;
        std::array<int, 5> position;
        const char* drive;
        int driveFlag;
        const char* motor;
        int motorFlag;
    };
    const Case cases[] = {
        // As placed: zero-filled positions.
        {"000.025.050.075.100.-G   .0.-M   .0", true, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
        // As the dialog writes it: blank-filled, five-character designations, a flag set.
        {"  5. 10. 20. 90.100.G1234.1.     .0", true, {5, 10, 20, 90, 100}, "G1234", 1, "", 0},
        // A designation ends at its first blank; a flag that is no digit reads 0, another
        // digit is kept; characters after the 35th are ignored.
        {"  0.  0.  0.  0.  0.-G 1 .x.-M   .7tail", true, {0, 0, 0, 0, 0}, "-G", 0, "-M", 7},
        // A position above the stroke is held to 100.
        {"999.101.100.000.050.-G   .0.-M   .1", true, {100, 100, 100, 0, 50}, "-G", 0, "-M", 1},
        // Not the layout: the defaults.
        {"", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
        {"000.025.050.075.100.-G   .0.-M   .", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},  // 34 characters
        {"000.025.050.075.100.-G1234.0.-M   .0", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},  // shifted
        {"000,025.050.075.100.-G   .0.-M   .0", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
        {" -5.025.050.075.100.-G   .1.-M   .0", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
        {"   .025.050.075.100.-X   .1.-M   .0", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
        {"1 2.025.050.075.100.-X   .1.-M   .0", false, {0, 25, 50, 75, 100}, "-G", 0, "-M", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ActuatorParams p;
        p.drive = "junk";
        EXPECT_EQ(ReadActuatorParams(c.text, p), c.ok);
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.drive, c.drive);
        EXPECT_EQ(p.driveFlag, c.driveFlag);
        EXPECT_EQ(p.motor, c.motor);
        EXPECT_EQ(p.motorFlag, c.motorFlag);
        EXPECT_EQ(ActuatorParamsOf(c.text), p);
    }
}

TEST(ActuatorParams, WritesBoundedAndReadsBack) {
    ActuatorParams p = ActuatorParamsOf(kActuatorParamsDefault);
    EXPECT_EQ(FormatActuatorParams(p), "  0. 25. 50. 75.100.-G   .0.-M   .0");
    EXPECT_EQ(ActuatorParamsOf(FormatActuatorParams(p)), p);

    // Out-of-range values and overlong designations cannot break the columns.
    p.position = {-1, INT_MIN, 7, INT_MAX, 100};
    p.drive = "ABCDEFGH";
    p.motor = "M 2";
    p.driveFlag = 1;
    p.motorFlag = 42;
    const std::string text = FormatActuatorParams(p);
    EXPECT_EQ(text, "  0.  0.  7.100.100.ABCDE.1.M    .9");
    ASSERT_EQ(text.size(), kActuatorParamsChars);
    ActuatorParams back;
    EXPECT_TRUE(ReadActuatorParams(text, back));
    EXPECT_EQ(back.position, (std::array<int, 5>{0, 0, 7, 100, 100}));
    EXPECT_EQ(back.drive, "ABCDE");
    EXPECT_EQ(back.motor, "M");
}

}  // namespace

}  // namespace
}  // namespace zvt_model_actuator_params_test

// The drive and soft-starter dialogs' models: their parameter strings opened and composed
// again, the checks of OK, and the dispatch rows that carry the strings, the continuation
// slot's labels and the drives' boxes.
#include "editing/forms/drive_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "editing/forms/settings_form.h"
#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/globals.h"
#include "model/types.h"
#include "pointer_fixture.h"

namespace zvt_editing_drive_forms_test {
namespace {

namespace {

// Opens model M on `stored`, confirms it unchanged and answers the string it composed.
template <class M>
std::string RoundTrip(const std::string& stored, M& m) {
    // The string travels both ways through the global g_strEditContent: Open reads it and Confirm
    // overwrites it. Confirm answers a refusal that tests as true when OK is rejected, so
    // EXPECT_FALSE means the values were accepted.
    g_strEditContent = stored;
    m.Open();
    EXPECT_FALSE(m.Confirm());
    return g_strEditContent;
}

// Puts a comma after the last element too, which is why the expected texts end in one. An empty
// element would show as two commas in a row.
template <size_t N>
std::string Joined(const std::array<std::string, N>& a) {
    std::string s;
    for (const std::string& t : a) s += t + ",";
    return s;
}

// The string has fixed columns: the speed, control and injection characters at 0, 2 and 4, five
// numbers of width 3, three of width 2, and the analog flag at 35. Speed counts from '1', so '4'
// is position 3, while control and injection count from '0'. A character that matches no button
// gives position -1 and is written back as it was.
TEST(DriveParameterStrings, AcDriveRoundTrips) {
    struct Case {
        const char* stored;
        const char* numbers;  // as the edits show them
        int speed, control, injection, analog;
        const char* composed;
    };
    const Case cases[] = {
        // The default: leading zeros come back as blanks.
        {"1-0-0-001-200-010-025-050-05-05-00-0", "1,200,10,25,50,5,5,0,", 0, 0, 0, 0,
         "1-0-0-  1-200- 10- 25- 50- 5- 5- 0-0"},
        {"4-1-1- 20-150- 30- 60- 90-10-20-30-1", "20,150,30,60,90,10,20,30,", 3, 1, 1, 1,
         "4-1-1- 20-150- 30- 60- 90-10-20-30-1"},
        // Radio positions without a valid choice keep their stored character.
        {"7-0-x-001-200-010-025-050-05-05-00-5", "1,200,10,25,50,5,5,0,", -1, -1, -1, 0,
         "7-0-x-  1-200- 10- 25- 50- 5- 5- 0-5"},
        // An empty string: fields 0, the radios write the default's characters.
        {"", "0,0,0,0,0,0,0,0,", -1, -1, -1, 0, "1-0-0-  0-  0-  0-  0-  0- 0- 0- 0-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AcDriveDialogModel m;
        g_strEditContent = c.stored;
        m.Open();
        EXPECT_EQ(Joined(m.m_strNumber), c.numbers);
        EXPECT_EQ(m.m_nSpeed, c.speed);
        EXPECT_EQ(m.m_nControl, c.control);
        EXPECT_EQ(m.m_nInjectionMode, c.injection);
        EXPECT_EQ(m.m_bAnalog, c.analog);
        // Opens the same model a second time, so stale fields from the first Open would show up
        // here. The fields are compared before this call because Confirm replaces the buffer.
        const std::string composed = RoundTrip(c.stored, m);
        EXPECT_EQ(composed, c.composed);
        EXPECT_EQ(composed.size(), 36u);
    }
}

TEST(DriveParameterStrings, AcDriveChoicesAtTheirPositions) {
    AcDriveDialogModel m;
    g_strEditContent = kAcDriveDefaultParameters;
    m.Open();
    m.ClickSpeed(3);    // 750
    m.ClickControl(1);  // 3 wires
    m.m_bAnalog = 1;
    m.ClickInjection(1);  // permanent
    // Position 3 was chosen above, so the '4' expected at index 0 also proves that this click was
    // ignored.
    m.ClickSpeed(7);      // no such button: no change
    // Fatal, because after a refusal the buffer would still hold the old string and the character
    // checks below would say nothing about the choices.
    ASSERT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent[0], '4');
    EXPECT_EQ(g_strEditContent[2], '1');
    EXPECT_EQ(g_strEditContent[4], '1');
    EXPECT_EQ(g_strEditContent[35], '1');
}

TEST(DriveParameterStrings, DcDriveAndSoftStarterRoundTrips) {
    struct Case {
        const char* stored;
        const char* numbers;
        int analog;
        const char* composed;
    };
    // The d.c. string starts with the analog flag, followed by numbers of widths 3, 3, 4, 4, 2 and
    // 2, padded with blanks.
    const Case dc[] = {
        {"0-050-230-0050-2000-05-05", "50,230,50,2000,5,5,", 0, "0- 50-230-  50-2000- 5- 5"},
        {"1-100-280-1000-2500-99-00", "100,280,1000,2500,99,0,", 1, "1-100-280-1000-2500-99- 0"},
        {"1-  0-  5", "0,5,0,0,0,0,", 1, "1-  0-  5-   0-   0- 0- 0"},  // short: the rest reads 0
    };
    for (const Case& c : dc) {
        SCOPED_TRACE(c.stored);
        DcDriveDialogModel m;
        g_strEditContent = c.stored;
        m.Open();
        EXPECT_EQ(Joined(m.m_strNumber), c.numbers);
        EXPECT_EQ(m.m_bAnalog, c.analog);
        EXPECT_EQ(RoundTrip(c.stored, m), c.composed);
    }
    // Ramp strings are padded with zeros and separated by slashes. Unlike the drives' numbers, a
    // missing or out-of-range field takes its default and not 0: "012/100" keeps 12 and 100 and
    // gains 0 and 400, while in "025/020/000/900" the 25 becomes 0, the 20 becomes 30 and the 900
    // becomes 400.
    const Case ramps[] = {
        {"", "0,30,0,400,", 0, "000/030/000/400"},
        {"005/040/003/230", "5,40,3,230,", 0, "005/040/003/230"},
        {"025/020/000/900", "0,30,0,400,", 0, "000/030/000/400"},  // out of range: replaced
        {"012/100", "12,100,0,400,", 0, "012/100/000/400"},
    };
    for (const Case& c : ramps) {
        SCOPED_TRACE(c.stored);
        SoftStarterDialogModel m;
        g_strEditContent = c.stored;
        m.Open();
        EXPECT_EQ(Joined(m.m_strNumber), c.numbers);
        EXPECT_EQ(RoundTrip(c.stored, m), c.composed);
    }
}

TEST(DriveParameterStrings, DescriptionsByType) {
    g_nEditType = 1056;
    AcDriveDialogModel ac;
    ac.Open();
    EXPECT_EQ(ac.m_strDescription, "Control Variador velocidad ca.");
    g_nEditType = 1061;
    DcDriveDialogModel dc;
    dc.Open();
    EXPECT_EQ(dc.m_strDescription, "Control Variador velocidad cc.");
    // g_nEditType is now the d.c. type. Reopening the a.c. model must drop the description it
    // showed before, not keep it.
    ac.Open();
    EXPECT_EQ(ac.m_strDescription, "");
    SoftStarterDialogModel s;
    for (auto [type, text] : {std::pair{1062, "Control arrancador electrónico c.a."},
                              std::pair{1063, "Control inversor electrónico c.a."}, std::pair{2000, ""}}) {
        g_nEditType = type;
        s.Open();
        EXPECT_EQ(s.m_strDescription, text) << type;
    }
}

// Every refused OK names its control and leaves the buffer as it was.
TEST(DriveDialogChecks, RefusedValuesKeepTheBuffer) {
    struct Case {
        int dialog;  // 0 a.c., 1 d.c., 2 soft starter
        int field;
        const char* text;
        int otherField;  // -1 none
        const char* otherText;
        std::string message;
    };
    using A = AcDriveDialogModel;
    using D = DcDriveDialogModel;
    using R = SoftStarterDialogModel;
    // Rows without a second field rely on the default string for the other values: a MinVolts of
    // 240 is refused because it exceeds the default maximum. The row for kMsgMaxVoltageZero sets
    // both voltages to 0, so that the minimum is not above the maximum and the zero rule has to be
    // the one that refuses.
    const Case cases[] = {
        {0, A::MinFreq, "201", -1, "", IntRangeText(0, 200)},
        {0, A::Injection, "31", -1, "", IntRangeText(0, 30)},
        {0, A::Preset2, "1x", -1, "", kMsgEnterInteger},
        {0, A::MinFreq, "150", A::MaxFreq, "100", kMsgMinAboveMax},
        {1, D::MaxVolts, "281", -1, "", IntRangeText(0, 280)},
        {1, D::MaxSpeed, "2501", -1, "", IntRangeText(0, 2500)},
        {1, D::MaxVolts, "0", D::MinVolts, "0", kMsgMaxVoltageZero},
        {1, D::MinVolts, "240", -1, "", kMsgMinAboveMax},
        {1, D::MinSpeed, "2100", -1, "", kMsgMinAboveMax},
        {2, R::StartTime, "21", -1, "", IntRangeText(0, 20)},
        {2, R::InitialVoltage, "29", -1, "", IntRangeText(30, 100)},
        {2, R::RatedVoltage, "", -1, "", kMsgEnterInteger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + " " + c.text);
        g_strEditName = "-G1";
        DialogRefusal r;
        int expectedId = 0;
        // Generic over the model, so one body serves the three dialogs. The expected control is
        // looked up from the changed field, which means that a minimum above its maximum must be
        // reported at the minimum's control.
        auto check = [&](auto& m, const char* stored) {
            g_strEditContent = stored;
            m.Open();
            // A valid new name beside a bad number: g_strEditName must still be "-G1" afterwards,
            // so Confirm has to check everything before it writes anything.
            m.m_strName = "-G2";
            m.m_strNumber[c.field] = c.text;
            if (c.otherField >= 0) m.m_strNumber[c.otherField] = c.otherText;
            r = m.Confirm();
            using M = std::remove_reference_t<decltype(m)>;
            expectedId = M::FieldOf(static_cast<typename M::Field>(c.field)).controlId;
            EXPECT_EQ(g_strEditContent, stored);
        };
        if (c.dialog == 0) {
            AcDriveDialogModel m;
            check(m, kAcDriveDefaultParameters.data());
        } else if (c.dialog == 1) {
            DcDriveDialogModel m;
            check(m, kDcDriveDefaultParameters.data());
        } else {
            SoftStarterDialogModel m;
            check(m, kSoftStarterDefaultRamp.data());
        }
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.controlId, expectedId);
        EXPECT_EQ(g_strEditName, "-G1");
    }
}

TEST(DriveDialogChecks, TextsAreBounded) {
    AcDriveDialogModel ac;
    g_strEditContent = kAcDriveDefaultParameters;
    ac.Open();
    ac.m_strLabel[12] = "ABCDE";  // label 13 takes more than two characters
    EXPECT_FALSE(ac.Confirm());
    EXPECT_EQ(g_strEditNextText6, "ABCDE");
    // One character more than the five accepted above.
    ac.m_strLabel[12] = "ABCDEF";
    EXPECT_EQ(ac.Confirm().controlId, 1063);
    // The bad text is put right before the next one is tried; otherwise the control id could come
    // from the earlier fault. The same is done with "R+" before the name is spoiled.
    ac.m_strLabel[12] = "AO";
    ac.m_strLabel[7] = "R+X";
    EXPECT_EQ(ac.Confirm().controlId, 1086);
    ac.m_strLabel[7] = "R+";
    ac.m_strName = "G#1";
    EXPECT_EQ(ac.Confirm().controlId, 1043);

    DcDriveDialogModel dc;
    g_strEditContent = kDcDriveDefaultParameters;
    dc.Open();
    dc.m_strLabel[3] = "V+ 24";  // labels 4 and 7 are the long ones
    dc.m_strLabel[6] = "0V";
    EXPECT_FALSE(dc.Confirm());
    dc.m_strLabel[4] = "AIN";
    EXPECT_EQ(dc.Confirm().controlId, 1049);

    SoftStarterDialogModel s;
    g_strEditContent = kSoftStarterDefaultRamp;
    s.Open();
    // The texts are UTF-8, so this first label is two characters in four bytes.
    s.m_strLabel = {"I\xE2\x82\xAC", "I2", "A1", "A2"};  // the euro sign is in Windows-1252
    EXPECT_FALSE(s.Confirm());
    s.m_strLabel[0] = "\xE4\xB8\xAD";  // a character outside it
    EXPECT_EQ(s.Confirm().controlId, 1045);
}

// ---- the dispatch rows -------------------------------------------------------------------------

class DriveDispatch : public pointertest::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PointerFixture::TearDown();
    }
    // Appends an element of the given type with its defaults, position and box, and answers its
    // slot. The box gets valid numbers before DefaultBox is called, so a type for which it writes
    // nothing still has a usable one.
    int Put(int type, int x = 100, int y = 100) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        int box[4] = {-10, -10, 10, 10};
        DefaultBox(type, box);
        view.m_nBoxX1[i] = box[0];
        view.m_nBoxY1[i] = box[1];
        view.m_nBoxX2[i] = box[2];
        view.m_nBoxY2[i] = box[3];
        return i;
    }
    // Installs a hook that opens model M, changes it and confirms it.
    template <class M>
    void Confirming(PropertyDialog d, std::function<void(M&)> change) {
        // The hook runs later, inside EditElementProperties, when the parameter is gone, so change
        // is captured by copy. Callers name M themselves because it cannot be deduced from a
        // lambda passed as a std::function.
        PropertyDialogHook(d) = [change] {
            M m;
            m.Open();
            change(m);
            EXPECT_FALSE(m.Confirm());
            return IDOK;
        };
    }
};

TEST_F(DriveDispatch, AcDriveStringLabelsAndBox) {
    const int d = Put(1056);
    // The continuation must be appended right after the unit, as it holds the labels that do not
    // fit the unit's own slot. Labels at index 7 to 12 go to its texts 1 to 6: index 12 is read
    // from m_strText6 and index 8 is written to m_strText2.
    const int c = Put(CT_CONTINUATION);
    view.m_nVariant[d] = 37;  // the stored set point
    view.m_strText6[c] = "AO";
    Confirming<AcDriveDialogModel>(PropertyDialog::AcDrive, [](AcDriveDialogModel& m) {
        EXPECT_EQ(m.m_strLabel[12], "AO");
        EXPECT_EQ(m.m_strNumber[AcDriveDialogModel::MaxFreq], "200");
        m.m_bAnalog = 1;
        m.m_strLabel[8] = "Q-";
        m.m_nLabelVisible[9] = 0;
        m.m_strNumber[AcDriveDialogModel::MaxFreq] = "80";
    });
    EXPECT_TRUE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_strContent[d], "1-1-0-  1- 80- 10- 25- 50- 5- 5- 0-0");
    EXPECT_EQ(view.m_strText2[c], "Q-");
    EXPECT_EQ(view.m_nParam3[c], 0);
    // With analog on the box reaches down to 36, without it to 33. The highlight has to follow in
    // zoomed units: (100 + 36) times the zoom, which would be 408 at zoom 3.
    EXPECT_EQ(view.m_nBoxY2[d], 36);
    EXPECT_EQ(view.m_nHiliteY2, static_cast<int>((100 + 36) * doc.m_dZoom));
    EXPECT_EQ(view.m_nVariant[d], 37);  // a dialog never touches the set point
    EXPECT_TRUE(doc.IsModified());

    // Analog off again: the box shrinks.
    Confirming<AcDriveDialogModel>(PropertyDialog::AcDrive, [](AcDriveDialogModel& m) { m.m_bAnalog = 0; });
    EXPECT_TRUE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_nBoxY2[d], 33);

    // Cancel writes nothing, whatever the buffer holds.
    doc.SetModifiedFlag(false);
    PropertyDialogHook(PropertyDialog::AcDrive) = [] {
        g_strEditContent = "4-1-1";
        g_strEditNextText1 = "ZZ";
        return IDCANCEL;
    };
    const std::string before = view.m_strContent[d];
    EXPECT_FALSE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_strContent[d], before);
    EXPECT_EQ(view.m_strText1[c], "R+");
    EXPECT_FALSE(doc.IsModified());
}

// Without its continuation slot the unit's extra labels open empty and go nowhere.
TEST_F(DriveDispatch, AcDriveWithoutContinuation) {
    const int d = Put(1056);
    // Takes the slot right after the drive, where a continuation would stand, but has another
    // type. The dispatch must therefore look at the type before it uses the next slot.
    const int other = Put(2001, 300, 300);
    const std::string label = view.m_strText1[other];
    // A leftover from an earlier edit; the hook checks that it has been cleared before the dialog
    // opens.
    g_strEditNextText1 = "XX";
    PropertyDialogHook(PropertyDialog::AcDrive) = [] {
        EXPECT_EQ(g_strEditNextText1, "");
        g_strEditNextText1 = "R+";
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_strText1[other], label);
}

TEST_F(DriveDispatch, DcDriveAndSoftStarterStrings) {
    const int d = Put(1061);
    // The set point is kept apart from the parameter string, so it must still be 120 after the
    // edit.
    view.m_nVariant[d] = 120;
    Confirming<DcDriveDialogModel>(PropertyDialog::DcDrive, [](DcDriveDialogModel& m) {
        m.m_bAnalog = 1;
        m.m_strNumber[DcDriveDialogModel::MaxVolts] = "180";
    });
    EXPECT_TRUE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_strContent[d], "1- 50-180-  50-2000- 5- 5");
    EXPECT_EQ(view.m_nBoxY2[d], 36);
    EXPECT_EQ(view.m_nVariant[d], 120);

    for (int type : {1062, 1063}) {
        const int s = Put(type, 200, 200);
        // An empty string makes a difference visible: the model shows default numbers for it, and
        // these may reach the element after OK but not after Cancel.
        view.m_strContent[s].clear();
        // Cancel keeps even an empty ramp string empty.
        PropertyDialogHook(PropertyDialog::SoftStarter) = [] { return IDCANCEL; };
        EXPECT_FALSE(EditElementProperties(view, s));
        EXPECT_EQ(view.m_strContent[s], "");
        Confirming<SoftStarterDialogModel>(PropertyDialog::SoftStarter, [](SoftStarterDialogModel& m) {
            m.m_strNumber[SoftStarterDialogModel::StartTime] = "5";
            m.m_strNumber[SoftStarterDialogModel::InitialVoltage] = "40";
            m.m_strNumber[SoftStarterDialogModel::StopTime] = "3";
            m.m_strNumber[SoftStarterDialogModel::RatedVoltage] = "230";
            m.m_strName = "-Q7";
        });
        EXPECT_TRUE(EditElementProperties(view, s));
        EXPECT_EQ(view.m_strContent[s], "005/040/003/230") << type;
        EXPECT_EQ(view.m_strName[s], "-Q7");
        EXPECT_EQ(view.m_nType[s], type);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_drive_forms_test

// The dialogs of the I/O exchange blocks: the address labels that follow the byte number, the
// byte field's refusals, the checks of OK (nothing written on a refusal) and the dispatch rows
// that carry the byte number and the bit names, on OK only.
#include "editing/forms/io_exchange_forms.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/globals.h"
#include "model/types.h"
#include "pointer_fixture.h"

namespace zvt_editing_io_exchange_forms_test {
namespace {

namespace {

std::string* const kText[8] = {&g_strEditText1, &g_strEditText2, &g_strEditText3, &g_strEditText4,
                               &g_strEditText5, &g_strEditText6, &g_strEditText7, &g_strEditText8};

void FillBuffer(int byte) {
    g_strEditName = "E1";
    g_strEditFunction = "";
    g_bEditShowName = 1;
    g_bEditShowFunction = 0;
    g_nEditVariant = byte;
    for (int k = 0; k < 8; ++k) *kText[k] = "b" + std::to_string(k);
}

std::array<std::string, 8> Labels(char letter, int byte) {
    std::array<std::string, 8> l;
    for (int k = 0; k < 8; ++k) l[k] = std::string{letter} + std::to_string(byte) + "." + std::to_string(k);
    return l;
}

TEST(IoExchangeDialog, LabelsFollowTheByteNumber) {
    FillBuffer(2);
    IoExchangeDialogModel out(true);
    out.Open();
    EXPECT_EQ(out.m_strDescription, "Salida");
    EXPECT_EQ(out.m_strLabel, Labels('Q', 2));
    EXPECT_FALSE(out.ChangeByte("2"));
    EXPECT_EQ(out.m_strLabel, Labels('Q', 2));

    FillBuffer(5);
    IoExchangeDialogModel in(false);
    in.Open();
    EXPECT_EQ(in.m_strDescription, "Entrada");
    EXPECT_EQ(in.m_strLabel, Labels('I', 5));
    EXPECT_EQ(in.m_strBitName[3], "b3");
    EXPECT_FALSE(in.ChangeByte("0"));
    EXPECT_EQ(in.m_strLabel, Labels('I', 0));
    EXPECT_FALSE(in.ChangeByte(" 7 "));
    EXPECT_EQ(in.m_strLabel, Labels('I', 7));
}

TEST(IoExchangeDialog, ByteFieldRefusals) {
    FillBuffer(3);
    IoExchangeDialogModel m(false);
    m.Open();
    // Not a whole number: the field shows the old number again, the labels stay.
    for (const char* text : {"", "x", "1.5", "3a"}) {
        EXPECT_EQ(m.ChangeByte(text).controlId, IoExchangeDialogModel::IDC_BYTE) << text;
        EXPECT_EQ(m.m_strByte, "3") << text;
        EXPECT_EQ(m.m_strLabel, Labels('I', 3)) << text;
    }
    // A whole number outside 0..7 is held but relabels nothing, and OK refuses it.
    for (const char* text : {"8", "-1", "99999999999"}) {
        EXPECT_TRUE(m.ChangeByte(text)) << text;
        EXPECT_EQ(m.m_strLabel, Labels('I', 3)) << text;
    }
    EXPECT_EQ(m.m_strByte, "-1");  // the one past int's range was no whole number
    EXPECT_EQ(m.Confirm().controlId, IoExchangeDialogModel::IDC_BYTE);
    EXPECT_EQ(g_nEditVariant, 3);
}

TEST(IoExchangeDialog, StoredByteOutsideTheRangeOpensWithoutLabels) {
    for (int stored : {8, -1, INT_MIN}) {
        FillBuffer(stored);
        IoExchangeDialogModel m(true);
        m.Open();
        EXPECT_EQ(m.m_strLabel, (std::array<std::string, 8>{})) << stored;
        EXPECT_TRUE(m.Confirm()) << stored;
        EXPECT_EQ(g_nEditVariant, stored);
        EXPECT_FALSE(m.ChangeByte("6"));
        EXPECT_EQ(m.m_strLabel, Labels('Q', 6));
        EXPECT_FALSE(m.Confirm());
        EXPECT_EQ(g_nEditVariant, 6);
    }
}

TEST(IoExchangeDialog, OkChecksEveryFieldAndWritesAllOrNothing) {
    struct Case {
        std::function<void(IoExchangeDialogModel&)> change;
        int control;  // 0: accepted
    };
    const Case cases[] = {
        {[](IoExchangeDialogModel& m) { m.m_strName = "ABCDEF"; }, 1043},
        {[](IoExchangeDialogModel& m) { m.m_strFunction = "F*"; }, 1044},
        {[](IoExchangeDialogModel& m) { m.m_strBitName[0] = "123456"; }, 1118},
        {[](IoExchangeDialogModel& m) { m.m_strBitName[6] = "123456"; }, 1124},
        {[](IoExchangeDialogModel& m) { m.m_strBitName[5] = "a$"; }, 1123},
        {[](IoExchangeDialogModel& m) { m.m_strBitName[7] = std::string(256, 'n'); }, 1125},
        // Bits 3 and 7 take longer names.
        {[](IoExchangeDialogModel& m) { m.m_strBitName[3] = "sensor_de_nivel"; }, 0},
        {[](IoExchangeDialogModel& m) { m.m_strBitName[7] = "marcha_motor"; }, 0},
    };
    for (const Case& c : cases) {
        FillBuffer(1);
        IoExchangeDialogModel m(false);
        m.Open();
        m.m_strName = "E9";
        m.m_bShowFunction = 1;
        EXPECT_FALSE(m.ChangeByte("4"));
        c.change(m);
        EXPECT_EQ(m.Confirm().controlId, c.control);
        if (c.control != 0) {
            EXPECT_EQ(g_strEditName, "E1");
            EXPECT_EQ(g_nEditVariant, 1);
            EXPECT_EQ(g_bEditShowFunction, 0);
            EXPECT_EQ(g_strEditText4, "b3");
        } else {
            EXPECT_EQ(g_strEditName, "E9");
            EXPECT_EQ(g_nEditVariant, 4);
            EXPECT_EQ(g_bEditShowFunction, 1);
            for (int k = 0; k < 8; ++k) EXPECT_EQ(*kText[k], m.m_strBitName[k]);
        }
    }
}

// ---- the dispatch rows ---------------------------------------------------------------------

class IoExchangeDispatch : public pointertest::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PointerFixture::TearDown();
    }
    int Put(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        view.m_nX[i] = 100;
        view.m_nY[i] = 100;
        return i;
    }
};

TEST_F(IoExchangeDispatch, OkCarriesByteAndNamesCancelWritesNothing) {
    for (int type : {CT_IO_EXCHANGE_IN, CT_IO_EXCHANGE_OUT}) {
        const int p = Put(type);
        const PropertyDialog d = type == CT_IO_EXCHANGE_IN ? PropertyDialog::IoExchangeIn : PropertyDialog::IoExchangeOut;
        bool ok = true;
        PropertyDialogHook(d) = [&ok, type] {
            IoExchangeDialogModel m(type == CT_IO_EXCHANGE_OUT);
            m.Open();
            // A new block shows byte 0; the cancelled second run opens on the 6 of the first.
            EXPECT_EQ(m.m_strLabel[7], std::string(type == CT_IO_EXCHANGE_OUT ? "Q" : "I") + (ok ? "0.7" : "6.7"));
            EXPECT_FALSE(m.ChangeByte(ok ? "6" : "2"));
            m.m_strName = ok ? "X1" : "Y1";
            m.m_strBitName[3] = ok ? "largo_3" : "otro";
            EXPECT_FALSE(m.Confirm());  // the cancelled run wrote the buffer too
            return ok ? IDOK : IDCANCEL;
        };
        const auto boxBefore = view.m_nBoxX2[p];
        doc.SetModifiedFlag(false);
        EXPECT_TRUE(EditElementProperties(view, p));
        EXPECT_EQ(view.m_nVariant[p], 6);
        EXPECT_EQ(view.m_strName[p], "X1");
        EXPECT_EQ(view.m_strText4[p], "largo_3");
        EXPECT_EQ(view.m_nBoxX2[p], boxBefore);
        EXPECT_TRUE(doc.IsModified());

        ok = false;
        doc.SetModifiedFlag(false);
        EXPECT_FALSE(EditElementProperties(view, p));
        EXPECT_EQ(view.m_nVariant[p], 6);
        EXPECT_EQ(view.m_strName[p], "X1");
        EXPECT_EQ(view.m_strText4[p], "largo_3");
        EXPECT_FALSE(doc.IsModified());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_io_exchange_forms_test

// The double click: which dialog each type code opens, the round trip of the component edit
// buffer through every dialog kind (the dialogs' models stand in for the widgets), the boxes
// that change with a code, the text extent and the picture path; and which element it opens
// where the boxes of several hold the pointer (the charts of the GRAFCET branch tools at every
// zoom, symbols in frames, texts and lines on symbols).
#include "editing/property_dispatch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editing/forms/component_forms.h"
#include "editing/forms/grafcet_forms.h"
#include "editing/forms/title_block_form.h"
#include "editing/type_defaults.h"
#include "model/dib.h"
#include "model/types.h"
#include "platform/saturate.h"
#include "pointer_fixture.h"

namespace zvt_editing_property_dispatch_test {
namespace {

namespace {

using pointertest::PointerFixture;

// The dialog of a code as the dispatch table lists it, row by row in its order.
PropertyDialog Expected(int t) {
    if (t == 8) return PropertyDialog::TextElement;
    if (t == 9) return PropertyDialog::Picture;
    if (t >= 1 && t <= 7) return PropertyDialog::WireShape;
    if (t < 1000) return PropertyDialog::None;
    if (t == 4000 || t == 4009 || t == 4010 || t == 4018 || t == 4019) return PropertyDialog::WireShape;
    if (t == 1062 || t == 1063) return PropertyDialog::SoftStarter;
    if (t == 8023 || t == 9008 || t == 9009 || t == 10072 || t == 10073) return PropertyDialog::PilotLight;
    if ((t >= 9004 && t <= 9007) || (t >= 10066 && t <= 10068)) return PropertyDialog::Timer;
    if (t == 9015 || t == 10069) return PropertyDialog::PulseTimer;
    if (t == 7000 || t == 7001 || (t >= 10000 && t <= 10033)) return PropertyDialog::ContactGate;
    if (t >= 7500 && t <= 7600 && t != 7550) return PropertyDialog::Sensor;
    if (t == 1056) return PropertyDialog::AcDrive;
    if (t == 1061) return PropertyDialog::DcDrive;
    if (t == 10063 || t == 10075 || t == 9016) return PropertyDialog::Counter;
    if (t == 9014) return PropertyDialog::TimeSwitch;
    if (t == 10102) return PropertyDialog::Transition;
    if (t == 10103) return PropertyDialog::Action;
    if ((t >= 10500 && t <= 10509) || t == 10550) return PropertyDialog::Pneumatic;
    if (t >= 10204 && t <= 10208) return PropertyDialog::PlcModule;
    if (t == 10200) return PropertyDialog::IoExchangeIn;
    if (t == 10201) return PropertyDialog::IoExchangeOut;
    if (t == 10202 || t == 10203) return PropertyDialog::LogoModule;
    return PropertyDialog::Generic;
}

TEST(PropertyDispatchTable, EveryTypeCodeOpensTheDialogOfItsRow) {
    for (int t = -2; t <= 11000; ++t) EXPECT_EQ(PropertyDialogOf(t), Expected(t)) << t;
    // Every code that can be placed has a dialog.
    int box[4];
    for (int t = 1; t <= 11000; ++t)
        if (DefaultBox(t, box)) {
            EXPECT_NE(PropertyDialogOf(t), PropertyDialog::None) << t;
        }
    // The reflex barrier takes the generic one.
    EXPECT_EQ(PropertyDialogOf(7550), PropertyDialog::Generic);
}

class PropertyDispatch : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PointerFixture::TearDown();
    }

    // A component of `type` with its defaults at (x, y), model units.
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

    // Installs a hook running model M: opened, changed, then confirmed (OK) or dropped.
    template <class M>
    void Hook(PropertyDialog d, std::function<M()> make, std::function<void(M&)> change, bool ok = true) {
        PropertyDialogHook(d) = [=, this] {
            M m = make();
            m.Open();
            change(m);
            ++runs;
            if (!ok) return IDCANCEL;
            EXPECT_FALSE(m.Confirm());
            return IDOK;
        };
    }
    template <class M>
    void Hook(PropertyDialog d, std::function<void(M&)> change, bool ok = true) {
        Hook<M>(d, [] { return M(); }, std::move(change), ok);
    }

    int runs = 0;
};

// The double click edits what the press picked; on empty sheet it opens nothing.
TEST_F(PropertyDispatch, DoubleClickEditsThePickedElementOnly) {
    const int k = Put(2001);
    Hook<GenericDialogModel>(PropertyDialog::Generic, [](GenericDialogModel& m) { m.m_strName = "KM9"; });
    Press(D(300), D(300));
    view.OnLButtonDblClk(0, CPoint{D(300), D(300)});
    EXPECT_EQ(runs, 0);
    Press(D(101), D(100));
    ASSERT_EQ(g_bComponentPicked, 1);
    view.OnLButtonDblClk(0, CPoint{D(101), D(100)});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(view.m_strName[k], "KM9");
    EXPECT_TRUE(doc.IsModified());
    // Removed, free and continuation slots open nothing.
    view.m_bDeleted[k] = 1;
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_FALSE(EditElementProperties(view, 500));
    view.m_bDeleted[k] = 0;
    view.m_nType[k] = CT_CONTINUATION;
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(runs, 1);
}

TEST_F(PropertyDispatch, GenericRoundTripAndCancel) {
    const int k = Put(2001);
    view.m_nParam7[k] = 1;
    Hook<GenericDialogModel>(PropertyDialog::Generic, [](GenericDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Contactor III");
        for (int r = 0; r < 9; ++r) EXPECT_EQ(m.m_bRowShown[r], r < 6) << r;
        m.m_strName = "KM2";
        m.m_strFunction = "Bomba";
        m.m_strLabel[8] = "99";
        m.m_nLabelVisible[6] = 0;
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 2001);
    EXPECT_EQ(view.m_strName[k], "KM2");
    EXPECT_EQ(view.m_strFunction[k], "Bomba");
    EXPECT_EQ(view.m_strText9[k], "99");
    EXPECT_EQ(view.m_nParam7[k], 0);
    EXPECT_TRUE(doc.IsModified());

    // Cancel writes nothing back, whatever the buffer holds.
    doc.SetModifiedFlag(false);
    PropertyDialogHook(PropertyDialog::Generic) = [] {
        g_strEditName = std::string("Q9");
        g_nEditParam1 = 0;
        return IDCANCEL;
    };
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strName[k], "KM2");
    EXPECT_FALSE(doc.IsModified());
    // OK without a change leaves the document unmodified.
    PropertyDialogHook(PropertyDialog::Generic) = [] { return IDOK; };
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_FALSE(doc.IsModified());
    // Without a dialog installed, the double click cancels.
    ClearPropertyDialogHooks();
    EXPECT_FALSE(EditElementProperties(view, k));
}

TEST_F(PropertyDispatch, GenericRowsByType) {
    struct Case {
        int type;
        const char* description;
        int rows;
    } cases[] = {{3000, "Alimentación L", 0}, {4001, "Conexión", 0}, {10050, "Contacto NA", 0},
                 {8000, "Contacto pulsador NA", 2}, {9001, "Bobina biestable", 3}, {1000, "Motor trifásico", 4},
                 {3014, "Fuente de alimentacióm", 5}, {6007, "Relé térmico", 6}, {1053, "Arrancador electrónico", 7},
                 {2002, "Contactor IIII", 8}, {1052, "Autotransformador III", 9}, {9040, "", 9}, {8016, "", 9}};
    for (const Case& c : cases) {
        g_nEditType = c.type;
        GenericDialogModel m;
        m.Open();
        EXPECT_EQ(m.m_strDescription, c.description) << c.type;
        for (int r = 0; r < 9; ++r) EXPECT_EQ(m.m_bRowShown[r], r < c.rows) << c.type << " row " << r + 1;
    }
}

TEST_F(PropertyDispatch, GateSizeChangesTheCodeAndTheBoxOnOkOnly) {
    const int k = Put(10010);
    Hook<ContactGateDialogModel>(PropertyDialog::ContactGate, [](ContactGateDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Función lógica OR 2");
        EXPECT_EQ(m.m_items, (std::vector<std::string>{"OR 2", "OR 3", "OR 4", "OR 5"}));
        m.Choose("OR 4");
        EXPECT_EQ(m.m_strDescription, "Función lógica OR 4");
        m.Choose("AND 5");  // not offered: nothing changes
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 10012);
    EXPECT_EQ(view.m_nBoxY2[k], 27);
    EXPECT_EQ(view.m_nHiliteY2, D(100 + 27));

    Hook<ContactGateDialogModel>(PropertyDialog::ContactGate, [](ContactGateDialogModel& m) { m.Choose("OR 5"); }, false);
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 10012);
    EXPECT_EQ(view.m_nBoxY2[k], 27);
}

// A long receptivity widens a transition's box once: confirming again keeps the width.
TEST_F(PropertyDispatch, ReceptivityBoxIsRecomputedNotWidenedAgain) {
    doc.m_dZoom = 2.0;
    const int k = Put(10102);
    view.m_strContent[k] = "E1*E2+/E3*E4+E5";  // 15 characters
    PropertyDialogHook(PropertyDialog::Transition) = [] { return IDOK; };
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(EditElementProperties(view, k));
        EXPECT_EQ(view.m_nBoxX2[k], 24 + 10);  // cell 4 / 3 x 15 characters / zoom 2
    }
    view.m_strContent[k] = "E1";
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nBoxX2[k], 24);
}

// The transition dialog shows the AND byte as '*' and OK stores it as the byte again; Cancel
// leaves the slot alone.
TEST_F(PropertyDispatch, TransitionReceptivityRoundTrip) {
    doc.m_dZoom = 2.0;
    const int k = Put(10102);
    view.m_strContent[k] = "_-S1 \xF7 -S2";
    Hook<TransitionDialogModel>(PropertyDialog::Transition, [](TransitionDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Transición GRAFCET");
        EXPECT_EQ(m.m_strReceptivity, "_-S1 * -S2");
        EXPECT_EQ(m.m_strShown, "_-S1 * -S2");  // as stored until the first change
        m.m_strReceptivity += " * (-S3 + -S4)";
        m.ReceptivityChanged();
        m.m_strName = "T1";
        m.m_bShowName = 1;
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strContent[k], "_-S1 \xF7 -S2 \xF7 (-S3 + -S4)");
    EXPECT_EQ(view.m_strName[k], "T1");
    EXPECT_EQ(view.m_bShowName[k], 1);
    const double n = static_cast<double>(view.m_strContent[k].size());
    EXPECT_EQ(view.m_nBoxX2[k], static_cast<int>(24 + 4.0 / 3 * n / 2));  // cell 4 at zoom 2

    Hook<TransitionDialogModel>(PropertyDialog::Transition, [](TransitionDialogModel& m) { m.m_strReceptivity = "x"; },
                                false);
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strContent[k], "_-S1 \xF7 -S2 \xF7 (-S3 + -S4)");
}

TEST_F(PropertyDispatch, ActionRoundTripKeepsItsCondition) {
    const int k = Put(10103);
    Hook<ActionDialogModel>(PropertyDialog::Action, [](ActionDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Acción GRAFCET");
        EXPECT_EQ(m.m_nKind, 0);
        EXPECT_EQ(m.m_nDelayBase, 0);
        EXPECT_EQ(m.m_nLimitBase, 0);
        EXPECT_EQ(m.m_strDelay, "0");
        EXPECT_FALSE(m.m_bPulse);
        m.m_strName = "-KM1";
        m.ClickKind(1);
        m.m_strCondition = "-S1";
        m.m_bNegated = 1;
        m.m_strDelay = "5";
        m.ClickDelayBase(2);
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strName[k], "-KM1");
    EXPECT_EQ(view.m_strText5[k], "1");
    EXPECT_EQ(view.m_strText2[k], "5");
    EXPECT_EQ(view.m_strText6[k], "2");
    EXPECT_EQ(view.m_strText8[k], "");
    EXPECT_EQ(view.m_strContent[k], "-S1");
    EXPECT_EQ(view.m_nParam8[k], 1);
    Hook<ActionDialogModel>(PropertyDialog::Action, [](ActionDialogModel& m) { m.ClickPulse(); }, false);
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText8[k], "");
    EXPECT_EQ(view.m_nParam8[k], 1);
}

TEST_F(PropertyDispatch, ContactPairSetsTheTwoLabels) {
    const int k = Put(7000);
    Hook<ContactGateDialogModel>(PropertyDialog::ContactGate, [](ContactGateDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Contacto auxiliar NA");
        EXPECT_EQ(m.m_items.front(), ".3-.4");  // sorted
        m.m_strName = "KA1";                    // typed before the choice: kept
        m.Choose("23-24");
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText1[k], "23");
    EXPECT_EQ(view.m_strText2[k], "24");
    EXPECT_EQ(view.m_strName[k], "KA1");
    EXPECT_EQ(view.m_nType[k], 7000);
}

TEST_F(PropertyDispatch, SensorConnectionSelectsTheCode) {
    const int k = Put(7500);
    Hook<SensorDialogModel>(PropertyDialog::Sensor, [](SensorDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Det. inductivo NA 2 hilos");
        EXPECT_FALSE(m.m_bRowShown[2]);
        m.ClickThreeWires();
        EXPECT_TRUE(m.m_bRowShown[2]);
        m.ClickNpn();
        m.ClickLateral();
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 7505);
    EXPECT_EQ(view.m_strText1[k], "+");
    EXPECT_EQ(view.m_strText3[k], "S");
    EXPECT_EQ((std::array{view.m_nBoxX1[k], view.m_nBoxY1[k], view.m_nBoxX2[k], view.m_nBoxY2[k]}),
              (std::array{-30, -3, 9, 9}));

    // Three wires PNP without lateral; the box of a three-wire sensor.
    view.m_nType[k] = 7570;
    Hook<SensorDialogModel>(PropertyDialog::Sensor, [](SensorDialogModel& m) { m.ClickThreeWires(); });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 7571);
    EXPECT_EQ(view.m_nBoxX2[k], 15);
    EXPECT_EQ(view.m_nBoxY2[k], 15);

    // An output type cannot be chosen for two wires; Cancel keeps the code.
    view.m_nType[k] = 7500;
    Hook<SensorDialogModel>(PropertyDialog::Sensor, [](SensorDialogModel& m) {
        m.ClickPnp();
        EXPECT_FALSE(m.m_bPnp || m.m_bNpn || m.m_bThreeWires);
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 7500);
    Hook<SensorDialogModel>(PropertyDialog::Sensor, [](SensorDialogModel& m) { m.ClickLateral(); }, false);
    EXPECT_FALSE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 7500);
}

TEST_F(PropertyDispatch, SensorOpeningAndEmitter) {
    struct Case {
        int type;
        const char* description;
        int two, three, pnp, npn, lateral;
    } cases[] = {{7517, "Det. magnético NA 3 hilos NPN", 0, 1, 0, 1, 1},
                 {7516, "Det. magnético NA 3 hilos PNP", 0, 1, 1, 0, 1},
                 {7583, "Presostato NC 3 hilos PNP", 0, 1, 1, 0, 0},
                 {7503, "Det. inductivo NA 2 hilos", 1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        g_nEditType = c.type;
        SensorDialogModel m;
        m.Open();
        EXPECT_EQ(m.m_strDescription, c.description) << c.type;
        EXPECT_EQ((std::array{m.m_bTwoWires, m.m_bThreeWires, m.m_bPnp, m.m_bNpn, m.m_bLateral}),
                  (std::array{c.two, c.three, c.pnp, c.npn, c.lateral}))
            << c.type;
    }
    const int k = Put(7551);
    Hook<SensorDialogModel>(PropertyDialog::Sensor, [](SensorDialogModel& m) {
        EXPECT_TRUE(m.m_bEmitter);
        EXPECT_EQ(m.m_strDescription, "Barrera foto. emisor");
        EXPECT_FALSE(m.m_bRowShown[2]);
        m.ClickLateral();
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_nType[k], 7552);
    EXPECT_EQ(view.m_nBoxX1[k], -30);
}

TEST_F(PropertyDispatch, TimerBasesRoundTrip) {
    const int k = Put(9004);
    view.m_strText3[k] = "1";
    view.m_strText4[k] = "5";
    Hook<TimerDialogModel>(
        PropertyDialog::Timer, [] { return TimerDialogModel(false); },
        [](TimerDialogModel& m) {
            EXPECT_EQ(m.m_strDescription, "Temporizador a la conexión");
            EXPECT_EQ(m.m_nBase[0], 2);  // "10 倍"
            m.ClickBase(0, 0);
            m.ClickBase(0, 3);  // "60 倍"
            m.m_strTime[0] = "120";
        });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText3[k], "2");
    EXPECT_EQ(view.m_strText4[k], "120");

    // A code that is none of the four opens with no button and stays.
    view.m_strText3[k] = "x";
    Hook<TimerDialogModel>(
        PropertyDialog::Timer, [] { return TimerDialogModel(false); },
        [](TimerDialogModel& m) { EXPECT_EQ(m.m_nBase[0], -1); });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText3[k], "x");

    const int p = Put(9015);
    Hook<TimerDialogModel>(
        PropertyDialog::PulseTimer, [] { return TimerDialogModel(true); },
        [](TimerDialogModel& m) {
            EXPECT_EQ(m.m_strDescription, "Temporizador generador de pulsos");
            m.ClickBase(0, 0);
            m.ClickBase(1, 3);
            m.m_strTime[1] = "7";
        });
    EXPECT_TRUE(EditElementProperties(view, p));
    EXPECT_EQ(view.m_strText3[p], "3");
    EXPECT_EQ(view.m_strText5[p], "2");
    EXPECT_EQ(view.m_strText6[p], "7");

    g_nEditType = 10068;
    TimerDialogModel logic(false);
    logic.Open();
    EXPECT_EQ(logic.m_strDescription, "Temporizador intermitente");
}

TEST_F(PropertyDispatch, PilotLightColourAndShiftedLabels) {
    const int k = Put(9008);
    view.m_strText3[k] = "4";
    Hook<PilotLightDialogModel>(PropertyDialog::PilotLight, [](PilotLightDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Señalización óptica");
        EXPECT_EQ(m.m_nColour, 4);
        m.ClickColour(3);
        m.ClickColour(2);
        m.m_strLabel[2] = "X3";  // label 3 lives in text 4
        m.m_nLabelVisible[7] = 1;
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText3[k], "2");
    EXPECT_EQ(view.m_strText4[k], "X3");
    EXPECT_EQ(view.m_nParam9[k], 1);

    // A push button shows no visible check box; an unknown colour selects none and stays.
    const int b = Put(8023);
    view.m_strText3[b] = "9";
    view.m_nParam2[b] = 1;
    Hook<PilotLightDialogModel>(PropertyDialog::PilotLight, [](PilotLightDialogModel& m) {
        EXPECT_EQ(m.m_bRowShown, (std::array<bool, 8>{}));
        EXPECT_EQ(m.m_nColour, -1);
    });
    EXPECT_TRUE(EditElementProperties(view, b));
    EXPECT_EQ(view.m_strText3[b], "9");
    EXPECT_EQ(view.m_nParam2[b], 1);

    g_nEditType = 10072;
    PilotLightDialogModel bcd;
    bcd.Open();
    EXPECT_EQ(bcd.m_bRowShown, (std::array<bool, 8>{true, true, true, true}));
}

TEST_F(PropertyDispatch, CounterLimitsAndFifthLabel) {
    const int k = Put(9016);
    view.m_strText5[k] = "5";
    view.m_strText6[k] = "0";
    view.m_strText7[k] = "A2";
    view.m_nParam7[k] = 1;
    Hook<CounterDialogModel>(PropertyDialog::Counter, [](CounterDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "");
        EXPECT_EQ(m.m_strLimit1, "5");
        EXPECT_EQ(m.m_strLimit2, "0");
        EXPECT_EQ(m.m_strLabel[4], "A2");
        m.m_strLimit1 = "12345";
        m.m_strLabel[4] = "B1";
        m.m_nLabelVisible[4] = 0;
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText5[k], "12345");
    EXPECT_EQ(view.m_strText7[k], "B1");
    EXPECT_EQ(view.m_nParam7[k], 0);

    const int c = Put(10063);
    view.m_strText7[c] = "Q";
    Hook<CounterDialogModel>(PropertyDialog::Counter, [](CounterDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Contador de pulsos");
        EXPECT_EQ(m.m_strLabel[4], "");
        m.m_strLabel[4] = "ZZ";  // dropped for a logic counter
    });
    EXPECT_TRUE(EditElementProperties(view, c));
    EXPECT_EQ(view.m_strText7[c], "Q");
}

TEST_F(PropertyDispatch, TimeSwitchFlagsAndDays) {
    const int k = Put(9014);
    view.m_strText5[k] = "1";
    view.m_strText8[k] = "0";
    view.m_nParam3[k] = 49;
    view.m_nParam4[k] = 1;  // anything but 49 is a disabled day
    Hook<TimeSwitchDialogModel>(PropertyDialog::TimeSwitch, [](TimeSwitchDialogModel& m) {
        EXPECT_EQ(m.m_strDescription, "Interruptor horario");
        EXPECT_EQ(m.m_bOnInactive, 1);
        EXPECT_EQ(m.m_bOffInactive, 0);
        EXPECT_EQ(m.m_bDay[0], 1);
        EXPECT_EQ(m.m_bDay[1], 0);
        m.m_bDay[6] = 1;
        m.m_strTime[TimeSwitchDialogModel::OnHour] = "";
        m.m_strTime[TimeSwitchDialogModel::OffMinute] = "45";
    });
    EXPECT_TRUE(EditElementProperties(view, k));
    EXPECT_EQ(view.m_strText5[k], "1");
    EXPECT_EQ(view.m_strText8[k], "0");
    EXPECT_EQ(view.m_nParam3[k], 49);
    EXPECT_EQ(view.m_nParam4[k], 48);
    EXPECT_EQ(view.m_nParam9[k], 49);
    EXPECT_EQ(view.m_strText3[k], "");
    EXPECT_EQ(view.m_strText7[k], "45");
}

TEST(TimeSwitchFields, OutOfRangeIsRefusedWithTheFieldsMessage) {
    using F = TimeSwitchDialogModel::Field;
    struct Case {
        F field;
        const char* text;
        const char* message;  // "" accepted
    } cases[] = {{F::OnMinute, "60", "El minuto de conexi\xF3n no es correcto (0-59)"},
                 {F::OffHour, "24", "La hora de desconexi\xF3n no es correcta (0-23)"},
                 {F::OnHour, "-5", "La hora de conexi\xF3n no es correcta (0-23)"},
                 {F::OffMinute, "99", "El minuto de desconexi\xF3n no es correcto (0-59)"},
                 {F::OnHour, "-", ""}, {F::OnHour, "23", ""}, {F::OnMinute, "7a", ""}, {F::OffHour, "", ""}};
    for (const Case& c : cases) {
        TimeSwitchDialogModel m;
        m.m_strTime[c.field] = c.text;
        EXPECT_EQ(m.CheckTimeField(c.field), c.message) << c.text;
        EXPECT_EQ(m.m_strTime[c.field], *c.message ? "0" : c.text) << c.text;
    }
}

// Every text is bounded by its field and refuses what the file cannot hold; a refused OK
// leaves the buffer as it was.
TEST_F(PropertyDispatch, TextsAreBoundedAndCheckedBeforeTheyReachTheBuffer) {
    std::string out;
    EXPECT_EQ(CheckComponentText("KM1", kNameChars, out), "");
    EXPECT_EQ(out, "KM1");
    EXPECT_EQ(CheckComponentText("Señal", kNameChars, out), "");  // five characters, six bytes of UTF-8
    EXPECT_EQ(out, "Se\xF1" "al");
    EXPECT_EQ(CheckComponentText("KM123", kNameChars, out), "");
    EXPECT_EQ(CheckComponentText("KM1234", kNameChars, out), "Escriba no m\xE1s de 5 caracteres.");
    for (const char* bad : {"A#", "*", "$1", "\t", "\xE2\x86\x92"})
        EXPECT_EQ(CheckComponentText(bad, kNameChars, out), kMsgBadFileText) << bad;

    g_nEditType = 2001;
    g_strEditName = "KM1";
    GenericDialogModel m;
    m.Open();
    m.m_strName = "Q";
    m.m_strLabel[3] = "123";
    const DialogRefusal r = m.Confirm();
    EXPECT_EQ(r.message, "Escriba no m\xE1s de 2 caracteres.");
    EXPECT_EQ(r.controlId, 1048);
    EXPECT_EQ(g_strEditName, "KM1");

    // A text the file gave longer than the field is shown whole and must be shortened.
    g_strEditName = "MOTOR1";
    CounterDialogModel c;
    c.Open();
    EXPECT_EQ(c.m_strName, "MOTOR1");
    EXPECT_EQ(c.Confirm().controlId, 1043);
    c.m_strName = "M1";
    c.m_strLimit2 = "123456";
    EXPECT_EQ(c.Confirm().controlId, 1113);

    g_strEditName = "M1";
    TimerDialogModel t(false);
    t.Open();
    t.m_strTime[0] = "1000";
    EXPECT_EQ(t.Confirm().controlId, 1076);
    TimeSwitchDialogModel s;
    s.Open();
    s.m_strTime[TimeSwitchDialogModel::OffMinute] = "123";
    EXPECT_EQ(s.Confirm().controlId, 1049);
}

TEST_F(PropertyDispatch, TextElementRoundTripMeasuresTheNewExtent) {
    // The round trip: the buffer carries the text and its font; OK sets the new extent.
    doc.m_dZoom = 4.0;
    const int i = view.AppendSlot();
    view.m_nType[i] = CT_TEXT;
    view.m_nX[i] = 50;
    view.m_nY[i] = 60;
    view.m_strContent[i] = "Hola";
    view.m_nNet1[i] = -12;
    view.m_strText9[i] = "Arial";
    PropertyDialogHook(PropertyDialog::TextElement) = [] {
        EXPECT_EQ(g_bEditTextExisting, 1);
        EXPECT_EQ(g_strEditContent, "Hola");
        EXPECT_EQ(g_strEditText9, "Arial");
        g_bEditTextExisting = 0;
        g_strEditContent = g_strNewText = "Bomba de ag";
        g_nEditNet1 = -24;
        g_strEditText9 = "Liberation Serif";
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, i));
    EXPECT_EQ(view.m_strContent[i], "Bomba de ag");
    EXPECT_EQ(view.m_nNet1[i], -24);
    EXPECT_EQ(view.m_strText9[i], "Liberation Serif");
    // The pick box is measured from the new font: it covers at least one model unit each way.
    EXPECT_GT(view.m_nX2[i], 50);
    EXPECT_GT(view.m_nY2[i], 60);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    PropertyDialogHook(PropertyDialog::TextElement) = [] {
        g_strEditContent = "nada";
        return IDCANCEL;
    };
    EXPECT_FALSE(EditElementProperties(view, i));
    EXPECT_EQ(view.m_strContent[i], "Bomba de ag");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PropertyDispatch, ShapesAndWiresKeepColourAndLineSize) {
    const int s = view.AppendSlot();
    view.m_nType[s] = 2;
    view.m_strName[s] = "keep";
    PropertyDialogHook(PropertyDialog::WireShape) = [] {
        EXPECT_EQ(g_nEditType, 2);
        g_nEditVariant = RGB(0, 0, 255);
        g_nEditLineSize = 9;  // beyond the four sizes
        g_strEditName = "lost";
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, s));
    EXPECT_EQ(view.m_nVariant[s], static_cast<int>(RGB(0, 0, 255)));
    EXPECT_EQ(view.m_nLineSize[s], 3);
    EXPECT_EQ(view.m_strName[s], "keep");  // shapes store no designation

    const int w = Put(4000);
    view.m_nLineSize[w] = 2;
    PropertyDialogHook(PropertyDialog::WireShape) = [] {
        EXPECT_EQ(g_nEditType, 4000);
        EXPECT_EQ(g_nEditLineSize, 2);
        g_nEditLineSize = 0;
        g_strEditName = "L1";
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, w));
    EXPECT_EQ(view.m_nLineSize[w], 0);
    EXPECT_EQ(view.m_strName[w], "L1");
}

class PictureDispatch : public PropertyDispatch {
protected:
    void SetUp() override {
        PropertyDispatch::SetUp();
        dir = std::filesystem::temp_directory_path() / ("zv_picture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "fotos");
        PixelImage im{400, 300, std::vector<COLORREF>(400 * 300, RGB(10, 20, 30))};
        ASSERT_TRUE(CDIB(im, 24).Write((dir / "fotos" / "placa.bmp").string()));
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        PropertyDispatch::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(PictureDispatch, NewFileSetsTheCornerInTheElementsOwnEntry) {
    const int i = view.AppendSlot();
    view.m_nType[i] = CT_PICTURE;
    view.m_nX[i] = 10;
    view.m_nY[i] = 20;
    view.m_nVariant[i] = 5;
    doc.m_pBitmap[5] = std::make_shared<CDIB>();
    const std::string chosen = (dir / "fotos" / "placa.bmp").string();
    PropertyDialogHook(PropertyDialog::Picture) = [chosen] {
        EXPECT_EQ(g_strEditContent, "old.bmp");
        g_strEditContent = chosen;
        return g_fileBitmap.Open(chosen) ? IDOK : IDCANCEL;  // as the dialog's Browse leaves it
    };
    view.m_strContent[i] = "old.bmp";
    EXPECT_TRUE(EditElementProperties(view, i));
    EXPECT_EQ(view.m_nX2[i], 10 + 200);
    EXPECT_EQ(view.m_nY2[i], 20 + 150);
    EXPECT_EQ(view.m_strContent[i], chosen);
    EXPECT_EQ(view.m_nVariant[i], 5);  // its own entry, which no other element shares
    ASSERT_TRUE(doc.m_pBitmap[5]);
    EXPECT_EQ(doc.m_pBitmap[5]->Width(), 400);
    EXPECT_FALSE(g_fileBitmap.IsOpen());
    EXPECT_TRUE(doc.IsModified());

    // A file that cannot be read leaves the element as it was.
    doc.SetModifiedFlag(false);
    PropertyDialogHook(PropertyDialog::Picture) = [this] {
        g_strEditContent = (dir / "none.bmp").string();
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, i));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().back().text, "No se puede leer el archivo");
    EXPECT_EQ(view.m_strContent[i], chosen);
    EXPECT_EQ(view.m_nVariant[i], 5);
    EXPECT_FALSE(doc.IsModified());
    // Cancel reads nothing.
    PropertyDialogHook(PropertyDialog::Picture) = [] { return IDCANCEL; };
    EXPECT_FALSE(EditElementProperties(view, i));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Extreme positions and the last slot: nothing overflows, nothing is written past the table.
TEST_F(PropertyDispatch, HostileSlotsStayInBounds) {
    for (int i = 0; i < 999; ++i) view.AppendSlot();
    view.m_nType[998] = 7500;
    view.m_nX[998] = INT_MAX - 5;
    view.m_nY[998] = INT_MIN + 5;
    view.m_nType[999] = 1056;  // the last slot: its continuation would lie past the table
    view.m_nCount = 1000;
    PropertyDialogHook(PropertyDialog::Sensor) = [] {
        g_nEditType = 7505;
        return IDOK;
    };
    PropertyDialogHook(PropertyDialog::AcDrive) = [] {
        g_strEditNextText1 = "R+";
        g_nEditType = 7500;  // a code of another kind is not taken
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, 998));
    EXPECT_EQ(view.m_nType[998], 7505);
    EXPECT_EQ(view.m_nHiliteX2, INT_MAX);
    EXPECT_TRUE(EditElementProperties(view, 999));
    EXPECT_EQ(view.m_nType[999], 1056);
    EXPECT_FALSE(EditElementProperties(view, 1000));
    EXPECT_FALSE(EditElementProperties(view, -1));
}

// The drive with control terminals carries its continuation slot's labels through the buffer.
TEST_F(PropertyDispatch, DriveLabelsOfTheContinuationSlotRoundTrip) {
    const int d = Put(1056);
    const int c = Put(CT_CONTINUATION);
    view.m_strText2[c] = "R-";
    PropertyDialogHook(PropertyDialog::AcDrive) = [] {
        EXPECT_EQ(g_strEditNextText2, "R-");
        g_strEditNextText2 = "Q-";
        g_nEditNextParam3 = 0;
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, d));
    EXPECT_EQ(view.m_strText2[c], "Q-");
    EXPECT_EQ(view.m_nParam3[c], 0);
}

// ---- which element the double click opens ----------------------------------------------------

class DoubleClick : public PropertyDispatch {
protected:
    void SetUp() override {
        PropertyDispatch::SetUp();
        // Every dialog tells which element it was opened for and is cancelled.
        for (int d = 1; d < static_cast<int>(PropertyDialog::Count); ++d)
            PropertyDialogHook(static_cast<PropertyDialog>(d)) = [this, d] {
                const auto dialog = static_cast<PropertyDialog>(d);
                if (dialog == PropertyDialog::TextElement || dialog == PropertyDialog::Picture)
                    opened = g_strEditContent;
                else if (dialog == PropertyDialog::WireShape && g_nEditType < 1000)
                    opened = "#" + std::to_string(g_nEditVariant);
                else
                    opened = g_strEditName;
                return IDCANCEL;
            };
    }
    // Gives every slot a tag its dialog shows: "#" and the slot number.
    void Tag() {
        for (int i = 0; i < view.m_nCount; ++i) {
            const std::string tag = "#" + std::to_string(i);
            const int t = view.m_nType[i];
            if (t == CT_TEXT || t == CT_PICTURE) view.m_strContent[i] = tag;
            else if (t >= 1 && t <= 7) view.m_nVariant[i] = i;
            else view.m_strName[i] = tag;
        }
    }

    // A double click as the pointer gives it (press, release, double click, release) at a
    // client point; answers the slot whose dialog opened, -1 for none.
    int DoubleClickAt(int x, int y) {
        opened.clear();
        Move(x, y);
        Press(x, y);
        Release(x, y);
        view.OnLButtonDblClk(MK_LBUTTON, CPoint{x, y});
        Release(x, y);
        return opened.empty() ? -1 : std::stoi(opened.substr(1));
    }

    // A two-point element from (x, y) to (x2, y2).
    int PutTwoPoint(int type, int x, int y, int x2, int y2) {
        const int i = Put(type, x, y);
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        return i;
    }

    // The middle of what slot i draws, in device units: a step's square, a transition's mark,
    // the middle of a line or bar.
    CPoint SymbolCentre(int i) const {
        const double z = doc.m_dZoom;
        const int x = ScaleTrunc(view.m_nX[i], z), y = ScaleTrunc(view.m_nY[i], z);
        switch (view.m_nType[i]) {
        case CT_GRAFCET_STEP: return {x, y + static_cast<int>(z / 5 * 30)};
        case CT_GRAFCET_TRANSITION: return {x, y + static_cast<int>(z / 5 * 15)};
        default: return {(x + ScaleTrunc(view.m_nX2[i], z)) / 2, (y + ScaleTrunc(view.m_nY2[i], z)) / 2};
        }
    }

    std::string opened;
};

struct BranchTool {
    const char* name;
    int tool, variant;
};
constexpr BranchTool kBranchTools[] = {
    {"AND divergence", CT_GRAFCET_AND_DIVERGENCE, 0},
    {"AND convergence", CT_GRAFCET_AND_CONVERGENCE, 0},
    {"OR divergence", CT_GRAFCET_LINK, CT_GRAFCET_OR_DIVERGENCE},
    {"OR convergence", CT_GRAFCET_LINK, CT_GRAFCET_OR_CONVERGENCE},
};

// Every element a branch tool places opens its own dialog from the middle of its symbol, at
// zooms 2, 3 and 4 and the whole-sheet zoom of a portrait sheet (a zoom with a fraction),
// for a hand-drawn bar and bars of lengths and places drawn from seeds. The press alone still
// picks the highest slot whose box holds the point.
TEST_F(DoubleClick, EveryElementOfTheBranchToolsOpensFromItsSymbol) {
    struct Zoom {
        const char* name;
        double z;
    };
    for (const Zoom zoom : {Zoom{"2", 2}, Zoom{"3", 3}, Zoom{"4", 4}, Zoom{"whole sheet", 0}}) {
        if (zoom.z > 0) {
            doc.m_dZoom = zoom.z;
        } else {
            doc.m_nPageFormat = 0;
            view.OnViewZoomAll();
            ASSERT_NE(doc.m_dZoom, std::floor(doc.m_dZoom));
        }
        for (const BranchTool& bt : kBranchTools) {
            for (int seed = 0; seed < 40; ++seed) {
                // Seed 0 is the drawing of a user: a bar of 60 units.
                std::mt19937 rng(static_cast<unsigned>(seed));
                const int x1 = seed == 0 ? 30 : 24 + 3 * static_cast<int>(rng() % 12);
                const int y = seed == 0 ? 60 : 45 + 3 * static_cast<int>(rng() % 12);
                const int length = seed == 0 ? 60 : 15 + 3 * static_cast<int>(rng() % 30);
                SCOPED_TRACE(std::string(bt.name) + " at zoom " + zoom.name + ", bar " + std::to_string(x1) + ".." +
                             std::to_string(x1 + length) + " on row " + std::to_string(y));
                view.ClearSlotTable();
                g_bComponentPicked = 0;
                g_nToolVariant = bt.variant;
                DrawModel(bt.tool, x1, y, x1 + length, y);
                g_nCurrentTool = 0;
                ASSERT_EQ(view.m_nCount, 4);
                Tag();
                // Symbols drawn on one another (a bar too short for the two at its ends) have
                // no middle of their own.
                std::vector<CPoint> centres;
                for (int i = 0; i < 4; ++i) centres.push_back(SymbolCentre(i));
                bool apart = true;
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 4; ++j)
                        if (std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y) < 2 * doc.m_dZoom)
                            apart = false;
                if (!apart) continue;
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(DoubleClickAt(centres[i].x, centres[i].y), i) << "type " << view.m_nType[i];
                    EXPECT_EQ(g_bComponentPicked, 1);
                    EXPECT_EQ(view.m_nPicked, i);
                }
            }
        }
    }
}

// The chart of the AND convergence tool as a user meets it: the transition's mark lies in the
// box of the step beside it. A single press there still picks the step; the double click
// opens the transition and the pick moves to it, with its highlight and grab offset; its
// receptivity set and confirmed, which widens its box, the next double click finds it again.
TEST_F(DoubleClick, TheMarkInAStepsBoxOpensTheTransition) {
    g_nToolVariant = 0;
    DrawModel(CT_GRAFCET_AND_CONVERGENCE, 30, 60, 66, 60);
    g_nCurrentTool = 0;
    Tag();
    ASSERT_EQ(view.m_nType[1], CT_GRAFCET_TRANSITION);
    const CPoint mark = SymbolCentre(1);
    Click(mark.x, mark.y);
    ASSERT_EQ(g_bComponentPicked, 1);
    EXPECT_EQ(view.m_nType[view.m_nPicked], CT_GRAFCET_STEP);

    EXPECT_EQ(DoubleClickAt(mark.x, mark.y), 1);
    EXPECT_EQ(view.m_nPicked, 1);
    EXPECT_EQ(view.m_nHiliteX1, D(view.m_nX[1] + view.m_nBoxX1[1]));
    EXPECT_EQ(view.m_nHiliteY2, D(view.m_nY[1] + view.m_nBoxY2[1]));
    EXPECT_EQ(view.m_nGrabX, mark.x - D(view.m_nX[1]));
    EXPECT_EQ(view.m_nGrabY, mark.y - D(view.m_nY[1]));

    const int widthBefore = view.m_nBoxX2[1];
    PropertyDialogHook(PropertyDialog::Transition) = [] {
        g_strEditContent = "S1*S2*S3*S4*S5*S6";
        return IDOK;
    };
    EXPECT_EQ(DoubleClickAt(mark.x, mark.y), -1);  // the hook above tells nothing
    EXPECT_EQ(view.m_strContent[1], "S1*S2*S3*S4*S5*S6");
    ASSERT_GT(view.m_nBoxX2[1], widthBefore);
    PropertyDialogHook(PropertyDialog::Transition) = [this] {
        opened = g_strEditName;
        return IDCANCEL;
    };
    EXPECT_EQ(DoubleClickAt(mark.x, mark.y), 1);
}

// Elements alone under the pointer open as the press picks them (components, a wire, a text,
// a picture, a shape), whichever slot they hold; a component inside a frame drawn after it,
// a text on a component and a wire ending in a component's box open themselves, and the
// frame opens from its outline.
TEST_F(DoubleClick, ElementsAloneOpenAsPickedAndInnerElementsWin) {
    const int contactor = Put(2001, 60, 60);
    const int coil = Put(9000, 120, 60);
    const int wire = PutTwoPoint(CT_WIRE, 150, 90, 210, 90);
    const int text = PutTwoPoint(CT_TEXT, 150, 120, 171, 124);
    const int picture = PutTwoPoint(CT_PICTURE, 30, 120, 90, 150);
    const int shape = PutTwoPoint(CT_FILLED_ELLIPSE, 120, 150, 141, 165);
    Tag();
    struct Case {
        int slot, x, y;  // model point
    };
    const Case alone[] = {{contactor, 63, 66}, {coil, 120, 66}, {wire, 180, 90}, {text, 156, 123},
                          {picture, 60, 135},  {shape, 129, 159}};
    for (const Case& c : alone) {
        Press(D(c.x), D(c.y));
        Release(D(c.x), D(c.y));
        ASSERT_EQ(g_bComponentPicked, 1);
        EXPECT_EQ(view.m_nPicked, c.slot);
        EXPECT_EQ(DoubleClickAt(D(c.x), D(c.y)), c.slot) << c.slot;
    }

    // Overlaps: a frame around both components, drawn after them; a text on the coil's
    // symbol; a wire ending at the contactor's terminal inside its box.
    const int frame = PutTwoPoint(CT_RECTANGLE, 42, 45, 150, 84);
    const int label = PutTwoPoint(CT_TEXT, 117, 66, 126, 69);
    const int lead = PutTwoPoint(CT_WIRE, 60, 72, 60, 102);
    Tag();
    const Case inner[] = {{contactor, 63, 66}, {coil, 120, 63}, {label, 120, 66}, {lead, 60, 75}, {frame, 99, 45}};
    for (const Case& c : inner) EXPECT_EQ(DoubleClickAt(D(c.x), D(c.y)), c.slot) << c.slot;
    // Where nothing lies under the pointer, nothing opens.
    EXPECT_EQ(DoubleClickAt(D(300), D(20)), -1);
}

// At a zoom with a fraction the snapped point never lies on a line off the grid, and the
// press finds nothing there; the double click reaches the line through the grid cell of the
// pointer, and the pick it moves to the line ends the empty band of the click before.
TEST_F(DoubleClick, ALineOffTheGridOpensFromTheCellOfThePointer) {
    doc.m_dZoom = 1.7;
    const int wire = PutTwoPoint(CT_WIRE, 40, 58, 100, 58);
    Tag();
    const int x = D(70), y = D(58);
    Press(x, y);
    Release(x, y);
    ASSERT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(DoubleClickAt(x, y), wire);
    EXPECT_EQ(view.m_nPicked, wire);
    EXPECT_EQ(view.m_bGroupSelected, 0);
    EXPECT_EQ(view.m_bRubberBand, 0);
    // A row off the line's cell reaches nothing.
    EXPECT_EQ(DoubleClickAt(x, D(58) + 5), -1);
}

// A slanted drawing line over a pilot light: the line's box and the light's overlap, but the
// line is reached only where it runs. Off the line the light opens, on it the line, whichever
// diagonal of its corners the line joins, at whole zooms, a zoom with a fraction, and with
// the grid's snap off.
TEST_F(DoubleClick, ASlantedLineOpensWhereItRunsAndTheSymbolUnderItElsewhere) {
    struct Diagonal {
        const char* name;
        int corners;                      // m_nNet1: 1 falling, 2 rising
        std::vector<std::pair<int, int>> on, off;  // model points on the line, and off it in the light's box
    };
    const Diagonal diagonals[] = {
        {"falling", 1, {{51, 63}, {54, 66}, {49, 61}}, {{56, 60}, {50, 70}, {64, 64}}},
        {"rising", 2, {{56, 58}, {51, 63}, {53, 61}}, {{56, 67}, {50, 72}, {60, 66}}},
    };
    struct Zoom {
        double z;
        int snap;
    };
    for (const Zoom zoom : {Zoom{1, 1}, Zoom{1.7, 1}, Zoom{2, 1}, Zoom{4, 1}, Zoom{10, 1}, Zoom{3, 0}}) {
        for (const Diagonal& d : diagonals) {
            SCOPED_TRACE(std::string(d.name) + " at zoom " + std::to_string(zoom.z) + (zoom.snap ? "" : " unsnapped"));
            view.ClearSlotTable();
            doc.m_dZoom = zoom.z;
            view.m_bSnap = zoom.snap;
            const int light = Put(CT_PILOT_LIGHT, 60, 60);
            const int line = PutTwoPoint(CT_LINE, 45, 57, 57, 69);  // drawn after the light, over it
            view.m_nNet1[line] = d.corners;
            Tag();
            for (const auto& [x, y] : d.on) EXPECT_EQ(DoubleClickAt(D(x), D(y)), line) << x << "," << y;
            for (const auto& [x, y] : d.off) EXPECT_EQ(DoubleClickAt(D(x), D(y)), light) << x << "," << y;
        }
    }
    view.m_bSnap = 1;
}

// A slanted line over a coil that only touches the pointer's grid cell at the cell's corner
// lights no pixel of it: the coil opens there, whichever end the line is drawn from. In the
// cell beside it, which the line crosses, the line opens.
TEST_F(DoubleClick, ALineTouchingTheCellOnlyAtItsCornerLeavesTheSymbolUnderIt) {
    doc.m_dZoom = 2;
    const int coil = Put(9000, 40, 46);
    const int line = PutTwoPoint(CT_LINE, 27, 36, 51, 60);
    Tag();
    for (const int corners : {1, 3}) {
        SCOPED_TRACE(corners);
        view.m_nNet1[line] = corners;
        EXPECT_EQ(DoubleClickAt(D(40), D(52)), coil);
        EXPECT_EQ(view.m_nPicked, coil);
        EXPECT_EQ(DoubleClickAt(D(40), D(49)), line);
    }
}

// On a junction dot the wire through it opens, level or slanted, wherever it ends.
TEST_F(DoubleClick, AJunctionDotOpensTheWireThroughIt) {
    for (const double z : {2.0, 1.7, 5.0}) {
        SCOPED_TRACE(z);
        view.ClearSlotTable();
        doc.m_dZoom = z;
        const int level = PutTwoPoint(CT_WIRE, 30, 60, 90, 60);
        const int levelDot = Put(CT_JUNCTION_DOT, 60, 60);
        const int slanted = PutTwoPoint(CT_WIRE, 120, 60, 144, 84);
        const int slantedDot = Put(CT_JUNCTION_DOT, 120, 60);
        const int crossing = PutTwoPoint(CT_WIRE, 150, 90, 180, 60);
        const int crossingDot = Put(CT_JUNCTION_DOT, 165, 75);
        Tag();
        EXPECT_EQ(DoubleClickAt(D(60), D(60)), level);
        EXPECT_EQ(DoubleClickAt(D(120), D(60)), slanted);
        EXPECT_EQ(DoubleClickAt(D(165), D(75)), crossing);
        // Beside the slanted wire, inside its dot's box, the dot itself.
        EXPECT_EQ(DoubleClickAt(D(119), D(62)), slantedDot);
        (void)levelDot, (void)crossingDot;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_property_dispatch_test

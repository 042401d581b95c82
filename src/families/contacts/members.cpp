// The switching elements of this folder as tables: the contact sets, the actuators that
// operate them (none, push head, mushroom head, latching head, roller, thermal linkage,
// selector knob) and, per member, the texts, terminals and paths.
#include "families/contacts/contacts.h"
#include "families/contacts/switching.h"

namespace {

using namespace contacts;
using fam::FamilyTexts;
using fam::TerminalDef;
using symbol::Command;

// ---- terminals and paths --------------------------------------------------------------------

// Make or break contact: upper and lower end.
constexpr TerminalDef kTermMake[] = {{"NUME,+005,+000,", "13"}, {"NUME,+005,+045,", "14"}};
// The break pair uses the same two points as the make pair and differs only in its labels. What
// makes it a break contact is kPathBreak, which joins terminals 1 and 2 in state 0 instead of
// state 1.
constexpr TerminalDef kTermBreak[] = {{"NUME,+005,+000,", "11"}, {"NUME,+005,+045,", "12"}};
// Break contact at x 0, make contact at x 45.
constexpr TerminalDef kTermNoNc[] = {{"NUME,+005,+000,", "11"}, {"NUME,+050,+000,", "13"},
                                     {"NUME,+005,+045,", "12"}, {"NUME,+050,+045,", "14"}};
// Common at x 15, break side at x 0, make side at x 30.
constexpr TerminalDef kTermChangeover[] = {{"NUME,+020,+000,", "11"}, {"NUME,+005,+045,", "12"},
                                           {"NUME,+035,+045,", "14"}};
// Paths name terminals by their place in the table, counted from 1, and not by label. So a
// relabelled table still works with the ordinary paths: terminal 1 is "97" here and "13" in
// kTermMake, and kPathMake serves both.
constexpr TerminalDef kTermThermalNo[] = {{"NUME,+005,+000,", "97"}, {"NUME,+005,+045,", "98"}};
constexpr TerminalDef kTermThermalNc[] = {{"NUME,+005,+000,", "95"}, {"NUME,+005,+045,", "96"}};
// Upper ends first, then lower ends, because kPathNoNc joins {1, 3} and {2, 4}. Listed pair by
// pair as 95, 96, 97, 98, the path {1, 3} would join 95 with 97.
constexpr TerminalDef kTermThermalNoNc[] = {{"NUME,+005,+000,", "95"}, {"NUME,+050,+000,", "97"},
                                            {"NUME,+005,+045,", "96"}, {"NUME,+050,+045,", "98"}};
// The common terminal has to come first, since both paths of kPathChangeover start at terminal 1:
// 95-96 in state 0 and 95-98 in state 1.
constexpr TerminalDef kTermThermalChangeover[] = {{"NUME,+020,+000,", "95"}, {"NUME,+005,+045,", "96"},
                                                  {"NUME,+035,+045,", "98"}};
// Points and labels equal kTermChangeover; the difference lies in the paths, as state 0 of this
// selector joins nothing.
constexpr TerminalDef kTermSelector0II[] = {{"NUME,+020,+000,", "11"}, {"NUME,+005,+045,", "12"},
                                            {"NUME,+035,+045,", "14"}};
// The common terminal first, then the three lower ones from left to right, so that state n reaches
// terminal n + 2.
constexpr TerminalDef kTermSelectorIIIII[] = {{"NUME,+035,+000,", "1"}, {"NUME,+005,+045,", "2"},
                                              {"NUME,+035,+045,", "3"}, {"NUME,+065,+045,", "4"}};
// Upper row 1 and 2, lower row 3 and 4. Here the label and the place in the table agree.
constexpr TerminalDef kTermCross[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "2"},
                                      {"NUME,+005,+045,", "3"}, {"NUME,+035,+045,", "4"}};

// A path is a pair of terminal numbers and the state in which the pair is joined. With kTermMake,
// 13 and 14 are joined in state 1 and parted in state 0.
constexpr Path kPathMake[] = {{{1, 2}, 1}};
constexpr Path kPathBreak[] = {{{1, 2}, 0}};
// Two circuits that share no terminal: with kTermNoNc, state 0 joins 11-12 and state 1 joins
// 13-14, so one of them is closed in either state.
constexpr Path kPathNoNc[] = {{{1, 3}, 0}, {{2, 4}, 1}};
// Both paths leave the common terminal but hold in different states, so the break and make sides
// are not joined through it.
constexpr Path kPathChangeover[] = {{{1, 2}, 0}, {{1, 3}, 1}};
// No path names state 0, which leaves the common terminal open in the middle position. State 1 is
// position I (11-12) and state 2 is position II (11-14).
constexpr Path kPathSelector0II[] = {{{1, 2}, 1}, {{1, 3}, 2}};
// Unlike the I-0-II selector, state 0 already conducts: positions I, II and III are states 0, 1
// and 2.
constexpr Path kPathSelectorIIIII[] = {{{1, 2}, 0}, {{1, 3}, 1}, {{1, 4}, 2}};
// Two paths hold at once in each state. State 0 crosses the lines (1-4 and 2-3), state 1 runs them
// straight (1-3 and 2-4); the pictures in kCross must keep the same order.
constexpr Path kPathCross[] = {{{1, 4}, 0}, {{2, 3}, 0}, {{1, 3}, 1}, {{2, 4}, 1}};

// ---- contact lines --------------------------------------------------------------------------

constexpr Command kLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060"};
// The leads of the second contact are those of the first moved right by 45. Between y 15 and y 45
// both columns stay empty for the blades, which change with the state.
constexpr Command kLeads4[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060",
                               "LINE,+045,+000,+045,+015", "LINE,+045,+045,+045,+060"};
// The pivot lead ends at (15, 15). The two lower leads carry hooks at y 42, from x 0 to 7 and from
// x 30 to 23, which a blade must cross to look closed.
constexpr Command kChangeoverFixed[] = {"LINE,+015,+000,+015,+015", "LINE,+000,+045,+000,+060",
                                        "LINE,+030,+045,+030,+060", "LINE,+000,+042,+000,+045",
                                        "LINE,+000,+042,+007,+042", "LINE,+030,+042,+030,+045",
                                        "LINE,+030,+042,+023,+042"};

// The blade stands on the lower lead's end at (0, 45); its free end at x -15 leaves a gap of 15
// units to the upper lead's end at (0, 15).
constexpr Command kMakeOpen[] = {"LINE,-015,+015,+000,+045"};
// The free end moves in to x -5, and the second line bridges the last 5 units to the upper lead.
constexpr Command kMakeClosed[] = {"LINE,-005,+015,+000,+045", "LINE,-005,+015,+000,+015"};
// The blade leans right and a hook from the upper lead meets it: at y 18 the blade is at x 13.5,
// within the hook's span of 0 to 18.
constexpr Command kBreakClosed[] = {"LINE,+015,+015,+000,+045", "LINE,+000,+018,+018,+018",
                                    "LINE,+000,+015,+000,+018"};
// The blade keeps its place; the contact looks open because the hook is left out, so nothing
// reaches from (0, 15) to the blade's free end at (15, 15).
constexpr Command kBreakOpen[] = {"LINE,+015,+015,+000,+045"};
// The first three lines are kBreakClosed, the last is kMakeOpen moved right by 45. A change to
// either single contact has to be repeated here.
constexpr Command kNoNcRest[] = {"LINE,+015,+015,+000,+045", "LINE,+000,+018,+018,+018",
                                 "LINE,+000,+015,+000,+018", "LINE,+030,+015,+045,+045"};
// kBreakOpen followed by kMakeClosed moved right by 45: the free end at x -5 becomes x 40.
constexpr Command kNoNcOperated[] = {"LINE,+015,+015,+000,+045", "LINE,+040,+015,+045,+045",
                                     "LINE,+040,+015,+045,+015"};
// At y 42 this blade is at x 4.2, so it crosses the left hook (0 to 7) and stays clear of the
// right one, which starts at 23.
constexpr Command kChangeoverRest[] = {"LINE,+015,+015,+003,+045"};
// The rest blade mirrored about the pivot at x 15: at y 42 it is at x 25.8, inside the right hook
// (23 to 30).
constexpr Command kChangeoverOperated[] = {"LINE,+015,+015,+027,+045"};

// ---- dashed operating lines at y 30, rest and operated ---------------------------------------
// The dash next to the actuator belongs to the actuator (below); these are the others.

constexpr Command kDashMakeRest[] = {"LINE,-015,+030,-007,+030"};
constexpr Command kDashMakePushed[] = {"LINE,-005,+030,+001,+030"};
constexpr Command kDashMakeLatched[] = {"LINE,-005,+030,-001,+030"};
constexpr Command kDashMakeTripped[] = {"LINE,-005,+030,+003,+030"};
// Dashes are 10 long with gaps of 5 and carry on from the actuator's own dash, which ends at x -20
// at rest. The last is cut short at x 8 because the blade stands at x 7.5 at this height.
constexpr Command kDashBreakRest[] = {"LINE,-015,+030,-005,+030", "LINE,+000,+030,+008,+030"};
// The row moves right by 10 with the actuator, whose dash now ends at x -10; the gap of 5 before x
// -5 is kept.
constexpr Command kDashBreakOperated[] = {"LINE,-005,+030,+005,+030"};
// The linkage runs on past the break blade to the make contact and ends at x 38, where the open
// blade stands at 37.5.
constexpr Command kDashNoNcRest[] = {"LINE,-015,+030,-005,+030", "LINE,+000,+030,+010,+030",
                                     "LINE,+015,+030,+025,+030", "LINE,+030,+030,+038,+030"};
// The rest row moved right by 10. Its last dash, 40 to 48, passes the closed make blade at x 42.5.
constexpr Command kDashNoNcOperated[] = {"LINE,-005,+030,+005,+030", "LINE,+010,+030,+020,+030",
                                         "LINE,+025,+030,+035,+030", "LINE,+040,+030,+048,+030"};
// The second dash ends at x 10, just past the changeover blade, which is at x 9 at y 30.
constexpr Command kDashChangeoverRest[] = {"LINE,-015,+030,-005,+030", "LINE,+000,+030,+010,+030"};
// The operated blade is at x 21 at this height, so the row ends at x 20, just short of it.
constexpr Command kDashChangeoverOperated[] = {"LINE,-005,+030,+005,+030", "LINE,+010,+030,+020,+030"};

// ---- actuators, with the first dash of the linkage ----------------------------------------------

constexpr Command kPushHeadRest[] = {"LINE,-030,+030,-020,+030", "LINE,-030,+023,-030,+037",
                                     "LINE,-030,+023,-023,+023", "LINE,-030,+037,-023,+037"};
// The rest head with 10 added to each x and y unchanged. The operated linkage rows count on this
// shift; moving the head by another amount would break the spacing of the dashes.
constexpr Command kPushHeadPressed[] = {"LINE,-020,+030,-010,+030", "LINE,-020,+023,-020,+037",
                                        "LINE,-020,+023,-013,+023", "LINE,-020,+037,-013,+037"};
// The closing line runs between the same two points that the arc command names last, (-30, 20) and
// (-30, 40), so the three must change together.
constexpr Command kMushroomRest[] = {"LINE,-030,+030,-020,+030", "ARCO,-040,+020,-010,+040,-030,+020,-030,+040",
                                     "LINE,-030,+020,-030,+040"};
constexpr Command kMushroomPressed[] = {"LINE,-020,+030,-010,+030", "ARCO,-030,+020,+000,+040,-020,+020,-020,+040",
                                        "LINE,-020,+020,-020,+040"};
// It differs from the push head only in the lower stroke, which points left to x -37 instead of
// right to x -23.
constexpr Command kLatchHeadRest[] = {"LINE,-030,+030,-020,+030", "LINE,-030,+023,-030,+037",
                                      "LINE,-030,+023,-023,+023", "LINE,-030,+037,-037,+037"};
constexpr Command kLatchHeadOperated[] = {"LINE,-020,+030,-010,+030", "LINE,-020,+023,-020,+037",
                                          "LINE,-020,+023,-013,+023", "LINE,-020,+037,-027,+037"};
// The stroke is only 3 units long because it starts at the roller's right edge, x -23. It still
// ends at x -20, so the same linkage rows fit.
constexpr Command kRollerRest[] = {"LINE,-023,+030,-020,+030", "ELIP,-037,+023,-023,+037"};
constexpr Command kRollerOperated[] = {"LINE,-013,+030,-010,+030", "ELIP,-027,+023,-013,+037"};
// The thermal linkage ends in two short verticals.
constexpr Command kThermalRest[] = {"LINE,-030,+030,-020,+030", "LINE,-030,+030,-030,+040",
                                    "LINE,-023,+030,-023,+040"};
// The stroke and both verticals move right by 10, like the other actuators.
constexpr Command kThermalTripped[] = {"LINE,-020,+030,-010,+030", "LINE,-020,+030,-020,+040",
                                       "LINE,-013,+030,-013,+040"};
// The selectors' linkage and knob, which do not move.
constexpr Command kKnob[] = {"LINE,-030,+030,-020,+030", "LINE,-015,+030,-005,+030", "LINE,+000,+030,+010,+030",
                             "LINE,-030,+023,-030,+037", "LINE,-030,+023,-023,+023", "LINE,-030,+037,-037,+037"};

// The thermal glyph, a step shape right of the contacts, at x0 .. x0 + 6.
constexpr Command kGlyph19[] = {"LINE,+019,+020,+019,+025", "LINE,+019,+025,+025,+025", "LINE,+025,+025,+025,+035",
                                "LINE,+019,+035,+025,+035", "LINE,+019,+035,+019,+040"};
// kGlyph19 moved right by 45, the distance to the second contact of a two-contact member.
constexpr Command kGlyph64[] = {"LINE,+064,+020,+064,+025", "LINE,+064,+025,+070,+025", "LINE,+070,+025,+070,+035",
                                "LINE,+064,+035,+070,+035", "LINE,+064,+035,+064,+040"};
// kGlyph19 moved right by 30, to clear the changeover's make side at x 30.
constexpr Command kGlyph49[] = {"LINE,+049,+020,+049,+025", "LINE,+049,+025,+055,+025", "LINE,+055,+025,+055,+035",
                                "LINE,+049,+035,+055,+035", "LINE,+049,+035,+049,+040"};

// ---- texts ---------------------------------------------------------------------------------------

constexpr FamilyTexts kAuxTexts{"-K", {"-020", "+022", '2'}, {"-020", "+037", '2'}};
// The x of the texts follows how far the actuator reaches left: -20 without an actuator, -40 for
// this head reaching x -30, -50 for the mushroom and latching heads, which reach -40 and -37.
constexpr FamilyTexts kPushTexts{"-S", {"-040", "+022", '2'}, {"-040", "+037", '2'}};
constexpr FamilyTexts kMushroomTexts{"-S", {"-050", "+022", '2'}, {"-050", "+037", '2'}};
constexpr FamilyTexts kSwitchTexts{"-S", {"-050", "+022", '2'}, {"-050", "+037", '2'}};
// For the changeover form the second text moves in to x -20, while the first stays at x -50.
constexpr FamilyTexts kSwitchChangeoverTexts{"-S", {"-050", "+022", '2'}, {"-020", "+037", '2'}};
constexpr FamilyTexts kThermalTexts{"-F", {"-040", "+022", '2'}, {"-040", "+037", '2'}};
constexpr FamilyTexts kThermalChangeoverTexts{"-F", {"-040", "+022", '2'}, {"-020", "+037", '2'}};
constexpr FamilyTexts kSelectorTexts{"-S", {"-050", "+022", '2'}, {"-020", "+037", '2'}};
constexpr FamilyTexts kCrossTexts{"-S", {"-040", "+022", '2'}, {"-020", "+037", '2'}};

// ---- pictures per member ---------------------------------------------------------------------

// Auxiliary contacts: no actuator.
constexpr Picture kAuxNo[] = {{kMakeOpen}, {kMakeClosed}};
// The place in a picture table is the state, matching the state numbers in the paths: kPathBreak
// joins in state 0, so the closed picture comes first.
constexpr Picture kAuxNc[] = {{kBreakClosed}, {kBreakOpen}};
constexpr Picture kAuxNoNc[] = {{kNoNcRest}, {kNoNcOperated}};
constexpr Picture kAuxChangeover[] = {{kChangeoverRest}, {kChangeoverOperated}};

// Each picture combines contact, linkage and actuator of one state. Taking one of the three from
// the other state would show, for instance, a pressed head beside an open contact.
constexpr Picture kPushNo[] = {{kMakeOpen, kDashMakeRest, kPushHeadRest}, {kMakeClosed, kDashMakePushed, kPushHeadPressed}};
constexpr Picture kPushNc[] = {{kBreakClosed, kDashBreakRest, kPushHeadRest},
                               {kBreakOpen, kDashBreakOperated, kPushHeadPressed}};
constexpr Picture kPushNoNc[] = {{kNoNcRest, kDashNoNcRest, kPushHeadRest},
                                 {kNoNcOperated, kDashNoNcOperated, kPushHeadPressed}};
constexpr Picture kPushChangeover[] = {{kChangeoverRest, kDashChangeoverRest, kPushHeadRest},
                                       {kChangeoverOperated, kDashChangeoverOperated, kPushHeadPressed}};

constexpr Picture kMushroomNo[] = {{kMakeOpen, kDashMakeRest, kMushroomRest},
                                   {kMakeClosed, kDashMakePushed, kMushroomPressed}};
constexpr Picture kMushroomNc[] = {{kBreakClosed, kDashBreakRest, kMushroomRest},
                                   {kBreakOpen, kDashBreakOperated, kMushroomPressed}};
constexpr Picture kMushroomNoNc[] = {{kNoNcRest, kDashNoNcRest, kMushroomRest},
                                     {kNoNcOperated, kDashNoNcOperated, kMushroomPressed}};
constexpr Picture kMushroomChangeover[] = {{kChangeoverRest, kDashChangeoverRest, kMushroomRest},
                                           {kChangeoverOperated, kDashChangeoverOperated, kMushroomPressed}};

// Only the make form has a dash of its own; the other three latching forms share the push heads'
// linkage rows.
constexpr Picture kLatchNo[] = {{kMakeOpen, kDashMakeRest, kLatchHeadRest},
                                {kMakeClosed, kDashMakeLatched, kLatchHeadOperated}};
constexpr Picture kLatchNc[] = {{kBreakClosed, kDashBreakRest, kLatchHeadRest},
                                {kBreakOpen, kDashBreakOperated, kLatchHeadOperated}};
constexpr Picture kLatchNoNc[] = {{kNoNcRest, kDashNoNcRest, kLatchHeadRest},
                                  {kNoNcOperated, kDashNoNcOperated, kLatchHeadOperated}};
constexpr Picture kLatchChangeover[] = {{kChangeoverRest, kDashChangeoverRest, kLatchHeadRest},
                                        {kChangeoverOperated, kDashChangeoverOperated, kLatchHeadOperated}};

// The roller moves by the same 10 units as the push head, so the push button rows are reused
// unchanged.
constexpr Picture kLimitNo[] = {{kMakeOpen, kDashMakeRest, kRollerRest},
                                {kMakeClosed, kDashMakePushed, kRollerOperated}};
constexpr Picture kLimitNc[] = {{kBreakClosed, kDashBreakRest, kRollerRest},
                                {kBreakOpen, kDashBreakOperated, kRollerOperated}};
constexpr Picture kLimitNoNc[] = {{kNoNcRest, kDashNoNcRest, kRollerRest},
                                  {kNoNcOperated, kDashNoNcOperated, kRollerOperated}};
constexpr Picture kLimitChangeover[] = {{kChangeoverRest, kDashChangeoverRest, kRollerRest},
                                        {kChangeoverOperated, kDashChangeoverOperated, kRollerOperated}};

constexpr Picture kThermalNo[] = {{kMakeOpen, kDashMakeRest, kThermalRest}, {kMakeClosed, kDashMakeTripped, kThermalTripped}};
constexpr Picture kThermalNc[] = {{kBreakClosed, kDashBreakRest, kThermalRest},
                                  {kBreakOpen, kDashBreakOperated, kThermalTripped}};
constexpr Picture kThermalNoNc[] = {{kNoNcRest, kDashNoNcRest, kThermalRest},
                                    {kNoNcOperated, kDashNoNcOperated, kThermalTripped}};
constexpr Picture kThermalChangeover[] = {{kChangeoverRest, kDashChangeoverRest, kThermalRest},
                                          {kChangeoverOperated, kDashChangeoverOperated, kThermalTripped}};

// Selector I-0-II: blades of positions 0, I and II about the pivot at x 15.
constexpr Command kBlade0[] = {"LINE,+015,+015,+015,+045"};
// The same line as kChangeoverRest, but shown in state 1 here, where kPathSelector0II joins the
// common terminal to the left side.
constexpr Command kBladeI[] = {"LINE,+015,+015,+003,+045"};
constexpr Command kBladeII[] = {"LINE,+015,+015,+027,+045"};
// Ordered by state, so the middle position comes first, whereas the marks read from left to right
// as I-0-II.
constexpr Picture kSelector0II[] = {{kBlade0}, {kBladeI}, {kBladeII}};
// Each text is padded to five characters, and the hyphen belongs to the label after it, so the
// three pieces read as I-0-II.
constexpr Command kMarks0II[] = {"TEXT,-040,-000,    I,2", "TEXT,-025,-000,   -0,2", "TEXT,-010,-000,  -II,2"};

// Selector I-II-III: pivot at x 30, hooks at x 0, 30 and 60; the fixed part holds blade I.
constexpr Command kSelectorIIIIIFixed[] = {"LINE,+030,+000,+030,+015", "LINE,+000,+045,+000,+060",
                                           "LINE,+030,+045,+030,+060", "LINE,+060,+045,+060,+060",
                                           "LINE,+000,+042,+000,+045", "LINE,+000,+042,+007,+042",
                                           "LINE,+030,+042,+030,+045", "LINE,+025,+042,+035,+042",
                                           "LINE,+060,+042,+060,+045", "LINE,+054,+042,+060,+042",
                                           "LINE,+003,+045,+030,+015"};
// This repeats the last line of the fixed part; if the pivot or the hook moves, change both.
constexpr Command kBladeSel1[] = {"LINE,+003,+045,+030,+015"};
constexpr Command kBladeSel2[] = {"LINE,+030,+045,+030,+015"};
// At y 42 this blade is at x 54.3, just within the right hook, which runs from 54 to 60.
constexpr Command kBladeSel3[] = {"LINE,+057,+045,+030,+015"};
// Blade n shows the path of state n in kPathSelectorIIIII: left, middle, right.
constexpr Picture kSelectorIIIII[] = {{kBladeSel1}, {kBladeSel2}, {kBladeSel3}};
constexpr Command kMarksIIIII[] = {"TEXT,-040,-000,    I,2", "TEXT,-027,-000,  -II,2", "TEXT,-010,-000, -III,2"};

// Crossover switch: contacts at x 0 and x 30 with hooks at the top and the bottom.
constexpr Command kCrossFixed[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015",
                                   "LINE,+000,+045,+000,+060", "LINE,+030,+045,+030,+060",
                                   "LINE,+000,+015,+000,+018", "LINE,+000,+018,+008,+018",
                                   "LINE,+030,+015,+030,+018", "LINE,+030,+018,+022,+018",
                                   "LINE,+000,+042,+000,+045", "LINE,+000,+042,+008,+042",
                                   "LINE,+030,+042,+030,+045", "LINE,+030,+042,+022,+042"};
// Each blade starts and ends 3 units inside its lead so that it crosses the hooks: at y 18 the
// first is at x 5.4, within 0 to 8. The lines show paths 1-4 and 2-3.
constexpr Command kCrossed[] = {"LINE,+003,+015,+027,+045", "LINE,+027,+015,+003,+045"};
constexpr Command kStraight[] = {"LINE,+003,+015,+003,+045", "LINE,+027,+015,+027,+045"};
// State 0 is the crossed picture, as in kPathCross.
constexpr Picture kCross[] = {{kCrossed}, {kStraight}};

// ---- timed contacts: the delay mark left of the contact ------------------------------------------
// Stroke and arcs per delay kind; the operated mark stands 10 units further right.

constexpr TerminalDef kTermTimedNo[] = {{"NUME,+005,+000,", "67"}, {"NUME,+005,+045,", "68"}};
constexpr TerminalDef kTermTimedNc[] = {{"NUME,+005,+000,", "55"}, {"NUME,+005,+045,", "56"}};
// In the combined forms the make side is labelled 57 and 58, not 67 and 68 as in the single make
// contact. Paths go by place, so only the shown text differs.
constexpr TerminalDef kTermTimedNoNc[] = {{"NUME,+005,+000,", "55"}, {"NUME,+050,+000,", "57"},
                                          {"NUME,+005,+045,", "56"}, {"NUME,+050,+045,", "58"}};
constexpr TerminalDef kTermTimedChangeover[] = {{"NUME,+020,+000,", "55"}, {"NUME,+005,+045,", "56"},
                                                {"NUME,+035,+045,", "58"}};
constexpr FamilyTexts kTimedTexts{"-KA", {"-040", "+022", '2'}, {"-040", "+037", '2'}};

// The same stretch as the push head's first dash at rest, which is why most timed contacts can
// reuse the push button linkage rows.
constexpr Command kDelayStrokeRest[] = {"LINE,-030,+030,-020,+030"};
constexpr Command kDelayStrokeOperated[] = {"LINE,-020,+030,-010,+030"};
constexpr Command kOnDelayArcRest[] = {"ARCO,-030,+020,-010,+040,-020,+020,-020,+040"};
constexpr Command kOnDelayArcOperated[] = {"ARCO,-020,+020,+000,+040,-010,+020,-010,+040"};
// The last two points come in the reverse order of the on-delay arc (y 40 then 20, not 20 then
// 40). That order, with the box 10 units further left, sets the two marks apart, so keep it when
// editing.
constexpr Command kOffDelayArcRest[] = {"ARCO,-040,+020,-020,+040,-030,+040,-030,+020"};
constexpr Command kOffDelayArcOperated[] = {"ARCO,-030,+020,-010,+040,-020,+040,-020,+020"};
constexpr Command kBothStrokeRest[] = {"LINE,-035,+030,-025,+030"};
constexpr Command kBothStrokeOperated[] = {"LINE,-025,+030,-015,+030"};
// Both arcs share one box centred on x -25. The first takes its points in the on-delay order at x
// -27, the second in the off-delay order at x -23, which leaves 4 units between them.
constexpr Command kBothArcsRest[] = {"ARCO,-035,+020,-015,+040,-027,+020,-027,+040",
                                     "ARCO,-035,+020,-015,+040,-023,+040,-023,+020"};
constexpr Command kBothArcsOperated[] = {"ARCO,-025,+020,-005,+040,-017,+020,-017,+040",
                                         "ARCO,-025,+020,-005,+040,-013,+040,-013,+020"};

// Linkage of the on-delay and off-delay marks where it differs from the push heads' one.
constexpr Command kDashTimedNoNcOperated[] = {"LINE,-005,+030,+005,+030", "LINE,+010,+030,+020,+030",
                                              "LINE,+025,+030,+035,+030"};
// Linkage of the on- and off-delay mark, which starts 5 units further left.
constexpr Command kDashBothNoRest[] = {"LINE,-020,+030,-010,+030"};
// Serves the make and the break contact alike; see kBothNo and kBothNc.
constexpr Command kDashBothNoOperated[] = {"LINE,-010,+030,+000,+030"};
// The changeover uses this rest row too, as its linkage starts at the same place.
constexpr Command kDashBothNcRest[] = {"LINE,-020,+030,-010,+030", "LINE,-005,+030,+005,+030"};
constexpr Command kDashBothNoNcRest[] = {"LINE,-020,+030,-010,+030", "LINE,-005,+030,+005,+030",
                                         "LINE,+010,+030,+020,+030", "LINE,+025,+030,+035,+030"};
// The rest row moved right by 10, dash for dash: -20 becomes -10, and 25 becomes 35.
constexpr Command kDashBothNoNcOperated[] = {"LINE,-010,+030,+000,+030", "LINE,+005,+030,+015,+030",
                                             "LINE,+020,+030,+030,+030", "LINE,+035,+030,+045,+030"};
constexpr Command kDashBothChangeoverOperated[] = {"LINE,-010,+030,+000,+030", "LINE,+005,+030,+015,+030"};

// The two pictures of a timed contact: contact lines, then stroke, linkage and arcs.
struct DelayMark {
    // The four members have one type and are filled by position, so the compiler does not notice
    // two that are swapped. Keep the order: rest stroke and arcs, then operated stroke and arcs.
    Cmds strokeRest, arcsRest, strokeOperated, arcsOperated;
};
// On-delay and off-delay share both strokes and differ only in their arcs.
constexpr DelayMark kOnDelayMark{kDelayStrokeRest, kOnDelayArcRest, kDelayStrokeOperated, kOnDelayArcOperated};
constexpr DelayMark kOffDelayMark{kDelayStrokeRest, kOffDelayArcRest, kDelayStrokeOperated, kOffDelayArcOperated};
constexpr DelayMark kBothMark{kBothStrokeRest, kBothArcsRest, kBothStrokeOperated, kBothArcsOperated};

// A function cannot return a bare array, so the pair is wrapped. The members refer to it through
// p, with index 0 for rest and 1 for operated.
struct TimedPictures {
    Picture p[2];
};
// Builds the picture pair at compile time from a mark and the contact and linkage of each state.
// The four last arguments have one type, so a swapped order compiles but draws the wrong state.
constexpr TimedPictures Timed(const DelayMark& m, Cmds restContact, Cmds restDash, Cmds operatedContact,
                              Cmds operatedDash) {
    // For kOnNo the first picture becomes kMakeOpen, kDelayStrokeRest, kDashMakeRest,
    // kOnDelayArcRest, and the second the operated counterparts in the same order.
    return {{{restContact, m.strokeRest, restDash, m.arcsRest},
             {operatedContact, m.strokeOperated, operatedDash, m.arcsOperated}}};
}

constexpr TimedPictures kOnNo = Timed(kOnDelayMark, kMakeOpen, kDashMakeRest, kMakeClosed, kDashMakeTripped);
constexpr TimedPictures kOnNc = Timed(kOnDelayMark, kBreakClosed, kDashBreakRest, kBreakOpen, kDashBreakOperated);
// The timed row for the operated state leaves out the push button's fourth dash, so the linkage
// ends at x 35, before the make blade.
constexpr TimedPictures kOnNoNc = Timed(kOnDelayMark, kNoNcRest, kDashNoNcRest, kNoNcOperated, kDashTimedNoNcOperated);
constexpr TimedPictures kOnChangeover =
    Timed(kOnDelayMark, kChangeoverRest, kDashChangeoverRest, kChangeoverOperated, kDashChangeoverOperated);
constexpr TimedPictures kOffNo = Timed(kOffDelayMark, kMakeOpen, kDashMakeRest, kMakeClosed, kDashMakeTripped);
constexpr TimedPictures kOffNc = Timed(kOffDelayMark, kBreakClosed, kDashBreakRest, kBreakOpen, kDashBreakOperated);
constexpr TimedPictures kOffNoNc =
    Timed(kOffDelayMark, kNoNcRest, kDashNoNcRest, kNoNcOperated, kDashTimedNoNcOperated);
constexpr TimedPictures kOffChangeover =
    Timed(kOffDelayMark, kChangeoverRest, kDashChangeoverRest, kChangeoverOperated, kDashChangeoverOperated);
constexpr TimedPictures kBothNo = Timed(kBothMark, kMakeOpen, kDashBothNoRest, kMakeClosed, kDashBothNoOperated);
// At rest the linkage has two dashes, but the operated state uses the single dash of the make
// form, from x -10 to 0.
constexpr TimedPictures kBothNc = Timed(kBothMark, kBreakClosed, kDashBothNcRest, kBreakOpen, kDashBothNoOperated);
constexpr TimedPictures kBothNoNc =
    Timed(kBothMark, kNoNcRest, kDashBothNoNcRest, kNoNcOperated, kDashBothNoNcOperated);
constexpr TimedPictures kBothChangeover =
    Timed(kBothMark, kChangeoverRest, kDashBothNcRest, kChangeoverOperated, kDashBothChangeoverOperated);

// ---- members -------------------------------------------------------------------------------------

constexpr SwitchDef kContactNo{kAuxTexts, kTermMake, kPathMake, {kLeads}, kAuxNo};
// Members are filled in the order texts, terminals, paths, fixed parts, pictures. Terminals, paths
// and pictures must describe the same kind of contact, since the paths refer to the terminals by
// place and to the pictures by state.
constexpr SwitchDef kContactNc{kAuxTexts, kTermBreak, kPathBreak, {kLeads}, kAuxNc};
constexpr SwitchDef kContactNoNc{kAuxTexts, kTermNoNc, kPathNoNc, {kLeads4}, kAuxNoNc};
constexpr SwitchDef kContactChangeover{kAuxTexts, kTermChangeover, kPathChangeover, {kChangeoverFixed}, kAuxChangeover};

constexpr SwitchDef kPushButtonNo{kPushTexts, kTermMake, kPathMake, {kLeads}, kPushNo};
constexpr SwitchDef kPushButtonNc{kPushTexts, kTermBreak, kPathBreak, {kLeads}, kPushNc};
constexpr SwitchDef kPushButtonNoNc{kPushTexts, kTermNoNc, kPathNoNc, {kLeads4}, kPushNoNc};
constexpr SwitchDef kPushButtonChangeover{kPushTexts, kTermChangeover, kPathChangeover, {kChangeoverFixed},
                                          kPushChangeover};
constexpr SwitchDef kMushroomButtonNo{kMushroomTexts, kTermMake, kPathMake, {kLeads}, kMushroomNo};
constexpr SwitchDef kMushroomButtonNc{kMushroomTexts, kTermBreak, kPathBreak, {kLeads}, kMushroomNc};
constexpr SwitchDef kMushroomButtonNoNc{kMushroomTexts, kTermNoNc, kPathNoNc, {kLeads4}, kMushroomNoNc};
constexpr SwitchDef kMushroomButtonChangeover{kMushroomTexts, kTermChangeover, kPathChangeover, {kChangeoverFixed},
                                              kMushroomChangeover};

// The latching switches and the limit switches share these texts; moving them moves both groups.
constexpr SwitchDef kControlSwitchNo{kSwitchTexts, kTermMake, kPathMake, {kLeads}, kLatchNo};
constexpr SwitchDef kControlSwitchNc{kSwitchTexts, kTermBreak, kPathBreak, {kLeads}, kLatchNc};
constexpr SwitchDef kControlSwitchNoNc{kSwitchTexts, kTermNoNc, kPathNoNc, {kLeads4}, kLatchNoNc};
constexpr SwitchDef kControlSwitchChangeover{kSwitchChangeoverTexts, kTermChangeover, kPathChangeover,
                                             {kChangeoverFixed}, kLatchChangeover};

constexpr SwitchDef kLimitSwitchNo{kSwitchTexts, kTermMake, kPathMake, {kLeads}, kLimitNo};
constexpr SwitchDef kLimitSwitchNc{kSwitchTexts, kTermBreak, kPathBreak, {kLeads}, kLimitNc};
constexpr SwitchDef kLimitSwitchNoNc{kSwitchTexts, kTermNoNc, kPathNoNc, {kLeads4}, kLimitNoNc};
constexpr SwitchDef kLimitSwitchChangeover{kSwitchChangeoverTexts, kTermChangeover, kPathChangeover,
                                           {kChangeoverFixed}, kLimitChangeover};

// The glyph is in the fixed parts, so it stays in place when the linkage moves to its tripped
// picture.
constexpr SwitchDef kThermalAuxNo{kThermalTexts, kTermThermalNo, kPathMake, {kLeads, kGlyph19}, kThermalNo};
constexpr SwitchDef kThermalAuxNc{kThermalTexts, kTermThermalNc, kPathBreak, {kLeads, kGlyph19}, kThermalNc};
constexpr SwitchDef kThermalAuxNoNc{kThermalTexts, kTermThermalNoNc, kPathNoNc, {kLeads4, kGlyph64}, kThermalNoNc};
constexpr SwitchDef kThermalAuxChangeover{kThermalChangeoverTexts, kTermThermalChangeover, kPathChangeover,
                                          {kChangeoverFixed, kGlyph49}, kThermalChangeover};

// Three pictures and three states, so the positions are numbered. In state 0 this selector joins
// nothing, while the I-II-III selector already joins 1-2; their restPictureRed and editShowsRest
// flags are opposite.
constexpr SwitchDef kSelector0IIDef{kSelectorTexts,  kTermSelector0II, kPathSelector0II, {kChangeoverFixed, kKnob},
                                    kSelector0II,    Positions::Numbered,
                                    /*redFromOne=*/true, /*restPictureRed=*/false, /*editShowsRest=*/true, kMarks0II};
constexpr SwitchDef kSelectorIIIIIDef{kSelectorTexts,  kTermSelectorIIIII, kPathSelectorIIIII,
                                      {kSelectorIIIIIFixed, kKnob}, kSelectorIIIII, Positions::Numbered,
                                      /*redFromOne=*/true, /*restPictureRed=*/true, /*editShowsRest=*/false,
                                      kMarksIIIII};
// With two states and no marks, this switch leaves the members after the pictures at their
// defaults, like the contacts and buttons.
constexpr SwitchDef kCrossSwitchDef{kCrossTexts, kTermCross, kPathCross, {kCrossFixed, kKnob}, kCross};

// Order matters twice: SwitchOf takes type - 7004 as the index, and the paint functions below name
// fixed indexes. Each delay kind takes four entries: make, break, both, changeover. Entry 6 is
// therefore the off-delay pair, type 7010.
constexpr SwitchDef kTimed[] = {
    {kTimedTexts, kTermTimedNo, kPathMake, {kLeads}, kOnNo.p},
    {kTimedTexts, kTermTimedNc, kPathBreak, {kLeads}, kOnNc.p},
    {kTimedTexts, kTermTimedNoNc, kPathNoNc, {kLeads4}, kOnNoNc.p},
    {kTimedTexts, kTermTimedChangeover, kPathChangeover, {kChangeoverFixed}, kOnChangeover.p},
    {kTimedTexts, kTermTimedNo, kPathMake, {kLeads}, kOffNo.p},
    {kTimedTexts, kTermTimedNc, kPathBreak, {kLeads}, kOffNc.p},
    {kTimedTexts, kTermTimedNoNc, kPathNoNc, {kLeads4}, kOffNoNc.p},
    {kTimedTexts, kTermTimedChangeover, kPathChangeover, {kChangeoverFixed}, kOffChangeover.p},
    {kTimedTexts, kTermTimedNo, kPathMake, {kLeads}, kBothNo.p},
    {kTimedTexts, kTermTimedNc, kPathBreak, {kLeads}, kBothNc.p},
    {kTimedTexts, kTermTimedNoNc, kPathNoNc, {kLeads4}, kBothNoNc.p},
    {kTimedTexts, kTermTimedChangeover, kPathChangeover, {kChangeoverFixed}, kBothChangeover.p},
};

}  // namespace

// Defines one paint function that hands its table to PaintSwitch. The functions stand outside the
// unnamed namespace because contacts.h declares them with external linkage; inside it they would
// be different functions and callers would fail to link.
#define ZV_SWITCH(fn, def) \
    void fn(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSwitch(v, dc, z, x, y, def); }

// Each name is tied to its table by hand. The pairing must agree with the lookup in SwitchOf, or a
// symbol would be drawn from one table and looked up in another.
ZV_SWITCH(PaintContactNo, kContactNo)
ZV_SWITCH(PaintContactNc, kContactNc)
ZV_SWITCH(PaintContactNoNc, kContactNoNc)
ZV_SWITCH(PaintContactChangeover, kContactChangeover)
ZV_SWITCH(PaintPushButtonNo, kPushButtonNo)
ZV_SWITCH(PaintPushButtonNc, kPushButtonNc)
ZV_SWITCH(PaintPushButtonNoNc, kPushButtonNoNc)
ZV_SWITCH(PaintPushButtonChangeover, kPushButtonChangeover)
ZV_SWITCH(PaintMushroomButtonNo, kMushroomButtonNo)
ZV_SWITCH(PaintMushroomButtonNc, kMushroomButtonNc)
ZV_SWITCH(PaintMushroomButtonNoNc, kMushroomButtonNoNc)
ZV_SWITCH(PaintMushroomButtonChangeover, kMushroomButtonChangeover)
ZV_SWITCH(PaintControlSwitchNo, kControlSwitchNo)
ZV_SWITCH(PaintControlSwitchNc, kControlSwitchNc)
ZV_SWITCH(PaintControlSwitchNoNc, kControlSwitchNoNc)
ZV_SWITCH(PaintControlSwitchChangeover, kControlSwitchChangeover)
ZV_SWITCH(PaintLimitSwitchNo, kLimitSwitchNo)
ZV_SWITCH(PaintLimitSwitchNc, kLimitSwitchNc)
ZV_SWITCH(PaintLimitSwitchNoNc, kLimitSwitchNoNc)
ZV_SWITCH(PaintLimitSwitchChangeover, kLimitSwitchChangeover)
ZV_SWITCH(PaintThermalAuxNo, kThermalAuxNo)
ZV_SWITCH(PaintThermalAuxNc, kThermalAuxNc)
ZV_SWITCH(PaintThermalAuxNoNc, kThermalAuxNoNc)
ZV_SWITCH(PaintThermalAuxChangeover, kThermalAuxChangeover)
ZV_SWITCH(PaintSelector0II, kSelector0IIDef)
ZV_SWITCH(PaintSelectorIIToIII, kSelectorIIIIIDef)
ZV_SWITCH(PaintCrossSwitch, kCrossSwitchDef)
ZV_SWITCH(PaintContactOnDelayNo, kTimed[0])
ZV_SWITCH(PaintContactOnDelayNc, kTimed[1])
ZV_SWITCH(PaintContactOnDelayNoNc, kTimed[2])
ZV_SWITCH(PaintContactOnDelayChangeover, kTimed[3])
ZV_SWITCH(PaintContactOffDelayNo, kTimed[4])
ZV_SWITCH(PaintContactOffDelayNc, kTimed[5])
ZV_SWITCH(PaintContactOffDelayNoNc, kTimed[6])
ZV_SWITCH(PaintContactOffDelayChangeover, kTimed[7])
ZV_SWITCH(PaintContactOnOffDelayNo, kTimed[8])
ZV_SWITCH(PaintContactOnOffDelayNc, kTimed[9])
ZV_SWITCH(PaintContactOnOffDelayNoNc, kTimed[10])
ZV_SWITCH(PaintContactOnOffDelayChangeover, kTimed[11])
#undef ZV_SWITCH

const SwitchDef* contacts::SwitchOf(int type) {
    // The index is type - 8000, so rows of four follow the type codes: 8017 gives index 17, the
    // second entry of the fifth row, kThermalAuxNc. Inserting an entry would shift the codes after
    // it.
    static constexpr const SwitchDef* kByCode[] = {
        &kPushButtonNo,     &kPushButtonNc,     &kPushButtonNoNc,     &kPushButtonChangeover,
        &kMushroomButtonNo, &kMushroomButtonNc, &kMushroomButtonNoNc, &kMushroomButtonChangeover,
        &kControlSwitchNo,  &kControlSwitchNc,  &kControlSwitchNoNc,  &kControlSwitchChangeover,
        &kLimitSwitchNo,    &kLimitSwitchNc,    &kLimitSwitchNoNc,    &kLimitSwitchChangeover,
        &kThermalAuxNo,     &kThermalAuxNc,     &kThermalAuxNoNc,     &kThermalAuxChangeover,
        &kSelector0IIDef,   &kSelectorIIIIIDef, &kCrossSwitchDef,
    };
    // The order is that of types 7000 to 7003: 7002 gives kContactNoNc.
    static constexpr const SwitchDef* kAux[] = {&kContactNo, &kContactNc, &kContactNoNc, &kContactChangeover};
    // The bounds of each range match the length of its table, so the subtraction stays within it.
    // Extend the table and the bound together.
    if (type >= 7000 && type <= 7003) return kAux[type - 7000];
    // This table holds the definitions themselves and not pointers, hence the address. The
    // pointers handed out refer to constants that last for the whole run, so callers do not free
    // them.
    if (type >= 7004 && type <= 7015) return &kTimed[type - 7004];
    // The upper bound stops at 8022, the last of the 23 entries; 8023, the panel button, has no
    // table and falls through.
    if (type >= 8000 && type <= 8022) return kByCode[type - 8000];
    // Callers must expect null for a code outside the three ranges, negative ones included.
    return nullptr;
}

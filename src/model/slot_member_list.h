// The list of the view's slot members, each with its type, its name in messages and what it is
// for. The view declares its slot members from this list (model/view.h) and the table of
// model/slot_members.h is made from it, so a member exists only once it is listed here, and
// every list that the clearing, the copy of a tick's start, the checked build's comparison and
// the clipboard take from the table has it.
#pragma once

// What a member is for (bits).
enum SlotMemberUse : unsigned {
    kSlotIndex = 1u << 0,  // the slot's own index (m_nId), which the table's order gives
    kSlotDrawn = 1u << 1,  // what the slot is drawn and edited from, which no run writes: type,
                           // place, designation, texts, flags, the selection
    kSlotRun = 1u << 2,    // what a run may write: states, values, letters, net records,
                           // auxiliary states, positions (and what editing gave some of them)
    kSlotShown = 1u << 3,  // what the slot shows on the window (the families' redraw memory)
    kSlotAll = kSlotIndex | kSlotDrawn | kSlotRun | kSlotShown,
    // What the internal clipboard copies: the members that describe an element as drawn and
    // saved (a drawing line's direction code and a wire's two net records among them).
    kSlotCopied = 1u << 4,
};

// ZV_SLOT_MEMBERS(X) calls X(type, member, name, uses) for every slot member, in the order the
// tests print the members; each member is a SlotArray<type> of the view. The texts a run
// writes (the input levels a LOGO! module keeps, and the output bits Q1..Q4 that a LOGO!
// module received through the shared signal table in all-files mode, four characters '0' or
// '1', empty until received) are written in the LOGO! module's slots only.
#define ZV_SLOT_MEMBERS(X)                                                                          \
    X(int, m_nId, "index", kSlotIndex | kSlotCopied)                                                \
    X(int, m_nType, "type", kSlotDrawn | kSlotCopied)                                               \
    X(std::string, m_strName, "name", kSlotDrawn | kSlotCopied)                                     \
    X(int, m_nX, "x", kSlotDrawn | kSlotCopied)                                                     \
    X(int, m_nY, "y", kSlotDrawn | kSlotCopied)                                                     \
    X(int, m_nX2, "x2", kSlotDrawn | kSlotCopied)                                                   \
    X(int, m_nY2, "y2", kSlotDrawn | kSlotCopied)                                                   \
    X(int, m_nBoxX1, "box x1", kSlotDrawn | kSlotCopied)                                            \
    X(int, m_nBoxY1, "box y1", kSlotDrawn | kSlotCopied)                                            \
    X(int, m_nBoxX2, "box x2", kSlotDrawn | kSlotCopied)                                            \
    X(int, m_nBoxY2, "box y2", kSlotDrawn | kSlotCopied)                                            \
    X(int, m_bDeleted, "deleted", kSlotDrawn | kSlotCopied)                                         \
    X(int, m_nVariant, "variant", kSlotRun | kSlotCopied)                                           \
    X(int, m_nOrientation, "orientation", kSlotDrawn | kSlotCopied)                                 \
    X(int, m_nLineSize, "line size", kSlotDrawn | kSlotCopied)                                      \
    X(int, m_bShowName, "show name", kSlotDrawn | kSlotCopied)                                      \
    X(int, m_bShowFunction, "show function", kSlotDrawn | kSlotCopied)                              \
    X(int, m_nValue, "value", kSlotRun)                                                             \
    X(int, m_nHoldCount, "hold count", kSlotDrawn)                                                  \
    X(int, m_nState, "state", kSlotRun)                                                             \
    X(int, m_nAux1, "aux1", kSlotRun)                                                               \
    X(int, m_nAux2, "aux2", kSlotRun)                                                               \
    X(int, m_nAux3, "aux3", kSlotRun)                                                               \
    X(int, m_nAux4, "aux4", kSlotRun)                                                               \
    X(int, m_nAux5, "aux5", kSlotRun)                                                               \
    X(int, m_nAux6, "aux6", kSlotRun)                                                               \
    X(int, m_nAux7, "aux7", kSlotRun)                                                               \
    X(int, m_nAux8, "aux8", kSlotDrawn)                                                             \
    X(int, m_bSelected, "selected", kSlotDrawn)                                                     \
    X(std::string, m_strFunction, "function", kSlotDrawn | kSlotCopied)                             \
    X(std::string, m_strContent, "content", kSlotDrawn | kSlotCopied)                               \
    X(std::string, m_strLogoOutBits, "LOGO out bits", kSlotRun)                                     \
    X(float, m_fPosition, "position", kSlotRun)                                                     \
    X(Letter15, m_szPotential, "letter", kSlotRun)                                                  \
    X(int, m_nNet1, "net1", kSlotRun | kSlotCopied)                                                 \
    X(std::string, m_strText1, "text1", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam1, "param1", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm1, "term1", kSlotRun)                                                        \
    X(int, m_nNet2, "net2", kSlotRun | kSlotCopied)                                                 \
    X(std::string, m_strText2, "text2", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam2, "param2", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm2, "term2", kSlotRun)                                                        \
    X(int, m_nNet3, "net3", kSlotRun)                                                               \
    X(std::string, m_strText3, "text3", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam3, "param3", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm3, "term3", kSlotRun)                                                        \
    X(int, m_nNet4, "net4", kSlotRun)                                                               \
    X(std::string, m_strText4, "text4", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam4, "param4", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm4, "term4", kSlotRun)                                                        \
    X(int, m_nNet5, "net5", kSlotRun)                                                               \
    X(std::string, m_strText5, "text5", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam5, "param5", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm5, "term5", kSlotRun)                                                        \
    X(int, m_nNet6, "net6", kSlotRun)                                                               \
    X(std::string, m_strText6, "text6", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam6, "param6", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm6, "term6", kSlotRun)                                                        \
    X(int, m_nNet7, "net7", kSlotRun)                                                               \
    X(std::string, m_strText7, "text7", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam7, "param7", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm7, "term7", kSlotRun)                                                        \
    X(int, m_nNet8, "net8", kSlotRun)                                                               \
    X(std::string, m_strText8, "text8", kSlotDrawn | kSlotCopied)                                   \
    X(int, m_nParam8, "param8", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm8, "term8", kSlotRun)                                                        \
    X(int, m_nNet9, "net9", kSlotRun)                                                               \
    X(std::string, m_strText9, "text9", kSlotRun | kSlotCopied)                                     \
    X(int, m_nParam9, "param9", kSlotDrawn | kSlotCopied)                                           \
    X(Letter2, m_szTerm9, "term9", kSlotRun)                                                        \
    X(int, m_nPrevState, "drawn mark", kSlotShown)

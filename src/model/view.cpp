#include "model/view.h"

#include "model/doc.h"

CZentorvikView::CZentorvikView() { ClearSlotTable(); }

CZentorvikView::~CZentorvikView() = default;

// The numbered members by number, as tables of member pointers (nothing built per call: the
// accessors run for every slot whenever the table is cleared).
namespace {
using V = CZentorvikView;
constexpr SlotArray<int> V::*kNets[] = {&V::m_nNet1, &V::m_nNet2, &V::m_nNet3, &V::m_nNet4, &V::m_nNet5,
                                        &V::m_nNet6, &V::m_nNet7, &V::m_nNet8, &V::m_nNet9};
constexpr SlotArray<std::string> V::*kTexts[] = {&V::m_strText1, &V::m_strText2, &V::m_strText3,
                                                 &V::m_strText4, &V::m_strText5, &V::m_strText6,
                                                 &V::m_strText7, &V::m_strText8, &V::m_strText9};
constexpr SlotArray<int> V::*kParams[] = {&V::m_nParam1, &V::m_nParam2, &V::m_nParam3,
                                          &V::m_nParam4, &V::m_nParam5, &V::m_nParam6,
                                          &V::m_nParam7, &V::m_nParam8, &V::m_nParam9};
constexpr SlotArray<Letter2> V::*kTerms[] = {&V::m_szTerm1, &V::m_szTerm2, &V::m_szTerm3,
                                             &V::m_szTerm4, &V::m_szTerm5, &V::m_szTerm6,
                                             &V::m_szTerm7, &V::m_szTerm8, &V::m_szTerm9};
constexpr int Index(int k) { return (k >= 1 && k <= 9) ? k - 1 : 0; }
}  // namespace

SlotArray<int>& CZentorvikView::Net(int k) { return this->*kNets[Index(k)]; }
SlotArray<std::string>& CZentorvikView::Text(int k) { return this->*kTexts[Index(k)]; }
SlotArray<int>& CZentorvikView::Param(int k) { return this->*kParams[Index(k)]; }
SlotArray<Letter2>& CZentorvikView::Term(int k) { return this->*kTerms[Index(k)]; }

void CZentorvikView::ClearSlot(int i) {
    if (i < 0 || i >= kSlotCount) return;
    m_nId[i] = 0;
    m_nType[i] = 0;
    m_strName[i].clear();
    m_nX[i] = m_nY[i] = m_nX2[i] = m_nY2[i] = 0;
    m_nBoxX1[i] = m_nBoxY1[i] = m_nBoxX2[i] = m_nBoxY2[i] = 0;
    m_bDeleted[i] = 0;
    m_nVariant[i] = 0;
    m_nOrientation[i] = 0;
    m_nLineSize[i] = 0;
    m_bShowName[i] = 0;
    m_bShowFunction[i] = 0;
    m_strFunction[i].clear();
    for (int k = 0; k < 9; ++k) {
        (this->*kNets[k])[i] = 0;
        (this->*kTexts[k])[i].clear();
        (this->*kParams[k])[i] = 0;
        SetLetter((this->*kTerms[k])[i], '0');
    }
    m_strContent[i].clear();
    m_nValue[i] = 0;
    m_fPosition[i] = 0.0f;
    m_nHoldCount[i] = 0;
    m_szPotential[i].fill(0);
    SetLetter(m_szPotential[i], '0');
    m_nState[i] = 0;
    m_nPrevState[i] = 0;
    m_nAux1[i] = m_nAux2[i] = m_nAux3[i] = m_nAux4[i] = 0;
    m_nAux5[i] = m_nAux6[i] = m_nAux7[i] = m_nAux8[i] = 0;
    m_bSelected[i] = 0;
}

void CZentorvikView::ClearSlotTable() {
    for (int i = 0; i < kSlotCount; ++i) ClearSlot(i);
    m_nCount = 0;
}

int CZentorvikView::AppendSlot() {
    if (!CanAppend()) return -1;
    int i = m_nCount;
    m_nId[i] = i;
    ++m_nCount;
    return i;
}

void CZentorvikView::RemoveSlot(int i) {
    if (i >= 0 && i < kSlotCount) m_bDeleted[i] = 1;
}

bool CZentorvikView::IsLive(int i) const {
    return i >= 0 && i < ScanCount() && m_nType[i] != 0 && m_bDeleted[i] == 0;
}

int CZentorvikView::FindByName(std::string_view name, int from) const {
    int n = ScanCount();
    for (int i = from < 0 ? 0 : from; i < n; ++i)
        if (m_bDeleted[i] == 0 && m_nType[i] != 0 && m_strName[i] == name) return i;
    return -1;
}

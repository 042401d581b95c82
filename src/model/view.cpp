#include "model/view.h"

#include "model/doc.h"

CZentorvikView::CZentorvikView() { ClearSlotTable(); }

CZentorvikView::~CZentorvikView() = default;

// The numbered members by number, as tables of member pointers (nothing built per call: the
// accessors run for every slot whenever the table is cleared).
namespace {
using V = CZentorvikView;
constexpr const auto& kNets = kNetMembers;
constexpr const auto& kTexts = kTextMembers;
constexpr const auto& kParams = kParamMembers;
constexpr const auto& kTerms = kTermMembers;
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

#include "model/view.h"

#include "model/doc.h"

CZentorvikView::CZentorvikView() { ClearSlotTable(); }

CZentorvikView::~CZentorvikView() = default;

SlotArray<int>& CZentorvikView::Net(int k) {
    SlotArray<int>* a[] = {&m_nNet1, &m_nNet2, &m_nNet3, &m_nNet4, &m_nNet5,
                           &m_nNet6, &m_nNet7, &m_nNet8, &m_nNet9};
    return *a[(k >= 1 && k <= 9) ? k - 1 : 0];
}
SlotArray<std::string>& CZentorvikView::Text(int k) {
    SlotArray<std::string>* a[] = {&m_strText1, &m_strText2, &m_strText3, &m_strText4, &m_strText5,
                                   &m_strText6, &m_strText7, &m_strText8, &m_strText9};
    return *a[(k >= 1 && k <= 9) ? k - 1 : 0];
}
SlotArray<int>& CZentorvikView::Param(int k) {
    SlotArray<int>* a[] = {&m_nParam1, &m_nParam2, &m_nParam3, &m_nParam4, &m_nParam5,
                           &m_nParam6, &m_nParam7, &m_nParam8, &m_nParam9};
    return *a[(k >= 1 && k <= 9) ? k - 1 : 0];
}
SlotArray<Letter2>& CZentorvikView::Term(int k) {
    SlotArray<Letter2>* a[] = {&m_szTerm1, &m_szTerm2, &m_szTerm3, &m_szTerm4, &m_szTerm5,
                               &m_szTerm6, &m_szTerm7, &m_szTerm8, &m_szTerm9};
    return *a[(k >= 1 && k <= 9) ? k - 1 : 0];
}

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
    for (int k = 1; k <= 9; ++k) {
        Net(k)[i] = 0;
        Text(k)[i].clear();
        Param(k)[i] = 0;
        SetLetter(Term(k)[i], '0');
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

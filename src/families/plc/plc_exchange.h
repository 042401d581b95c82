// The seam between the PLC modules and the link to a real controller. While a link is up
// (g_bLogoLinkOk, g_bS7LinkOk), the modules call the exchange of that link once per
// evaluation pass, with m_nCur naming the module whose two direction settings (m_nParam7 for
// the input image, m_nParam8 for the output image) the exchange follows. The exchange moves
// the I/O images (g_nInByte / g_nInBit, g_nOutByte / g_nOutBit) to and from the controller.
//
// The default exchange does nothing: the images then stay as the sheet sets them. The link
// installs its own with SetPlcExchange; tests install a fake.
#pragma once

class CZentorvikView;

class PlcExchange {
public:
    virtual ~PlcExchange() = default;
    // One exchange over the LOGO! link in the directions of slot view.m_nCur.
    virtual void ExchangeLogo(CZentorvikView& view) { (void)view; }
    // One exchange over the S7-1200 link in the directions of slot view.m_nCur.
    virtual void ExchangeS7(CZentorvikView& view) { (void)view; }
};

// The exchange in use (the default one until another is installed).
PlcExchange& CurrentPlcExchange();
// Installs `exchange` (not owned; it must outlive its use); nullptr puts the default back.
// Answers the one it replaces, so that a caller can put it back.
PlcExchange* SetPlcExchange(PlcExchange* exchange);

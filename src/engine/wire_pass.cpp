// Wire pass: draws wires, hoses and GRAFCET links and joins the letters of touching wire
// ends. Not built yet: a pass draws and joins nothing.
#include "model/view.h"

void CZentorvikView::RunWirePass(CDC& dc) { (void)dc; }

// The logic gates, the ladder-style logic contacts, edges and outputs, the test input and the
// state indicator.
#pragma once

class CZentorvikView;
class CDC;

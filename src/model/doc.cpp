/*
 * Creating a document clears the program-wide picked flag, whichever document it concerned.
 */
#include "model/doc.h"

#include "model/globals.h"

CZentorvikDoc::CZentorvikDoc() { g_bComponentPicked = 0; }

CZentorvikDoc::~CZentorvikDoc() = default;

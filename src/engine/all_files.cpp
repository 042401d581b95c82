// All-files mode: the steps every paint runs to couple the open views through the shared
// signal table. Not built yet: the steps do nothing.
#include "model/view.h"

// First step of a paint: starts or stops this view when the shared run flag says so.
void CZentorvikView::AllFilesFollowUp() {}

// Second step of a paint: takes the states the other views published.
void CZentorvikView::AllFilesImport() {}

// Last step of a paint: publishes this view's output devices.
void CZentorvikView::AllFilesPublish() {}

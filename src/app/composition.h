// The program's composition: the one place that puts the layers together. The engine holds
// the dispatch table, the device rule table and the simulation hooks but knows no family;
// this fills them. Every program that runs views calls it first: the application, the
// headless probe, the test programs, the benchmarks and the fuzz targets. Without Qt.
#pragma once

// Registers the generic devices' pointer rules, then every family folder (its codes, device
// rules and simulation hooks). Runs once; later calls do nothing.
void ComposeProgram();

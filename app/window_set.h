// The program's application title and icon, the report of failures, and
// its four windows in their order.
#pragma once

// Makes them. False when the game window lacks its tile sheet: the failure
// has been reported and nothing of the game can run.
bool CreateWindowSet();

// Two program-wide variables that no reset covers, one zero at start and
// one not, linked only into the fresh-state check's test of itself: the
// check must name both.
#include <cstdint>

int16_t PlantedCounter;
uint8_t PlantedTable[3] = {7, 8, 9};

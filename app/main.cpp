// Korvalinjari: the design of steel retaining walls of tubular piles to the Eurocode.
#include "Korvalinjari.h"

int main(int argc, char** argv) {
  return korvalinjari::RunKorvalinjari(argc, argv);
}

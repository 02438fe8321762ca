// Word predicates of street names, read by the juxtaposition checks.
#pragma once

class Mot;

// The reading is the abbreviation of a street-name word («bd», «av.»).
bool EstAbreviationDeVoie(Mot* mot);

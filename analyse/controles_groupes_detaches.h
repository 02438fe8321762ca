// Node tests of the detached noun-group checks that no caller declares
// elsewhere. Pure tests (EstNombreAvecComplement117 may scale the context's
// weight); parser thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A noun of designation (trait 1185, category 193, «succursale») completed by
// its own complement.
bool EstDesignationCompletee(SArbre* n);
// The only right dependants are an epithet 150 (and commas 321) whose word
// has another reading of trait 1263.
bool AEpitheteTrait1263(SArbre* n);
// A right dependant 117: true, at 75 % for a number that cannot read «année».
bool EstNombreAvecComplement117(ContexteAnalyse* contexte, SArbre* n);
// The introducer (left dependant 244) has trait 1410.
bool EstIntroduitParTrait1410(SArbre* n);

// XML element templates and generator identifiers shared by the article
// generators. Built at load time; read-only, any thread.
#pragma once

#include "kdt/chaine.h"

namespace balises_xml {

extern const kdt::UniChaine kBaliseBasculeApiApf;                     // 1 (printf format)
extern const kdt::UniChaine kBaliseContenuVariantesFlexionnelles;     // 2
extern const kdt::UniChaine kBaliseEtiquetteAttention;                // 3
extern const kdt::UniChaine kBaliseEtiquetteTitreRemarque;            // 4
extern const kdt::UniChaine kBaliseLegende;                           // 5
extern const kdt::UniChaine kBaliseLegendeFrequence;                  // 6
extern const kdt::UniChaine kBaliseListeExempleMorpho;                // 7
extern const kdt::UniChaine kBaliseMarqueChaine;                      // 8
extern const kdt::UniChaine kBaliseChaineCourte;                      // 9
extern const kdt::UniChaine kBaliseChaineLongue;                      // 10
extern const kdt::UniChaine kBaliseRemarque;                          // 11
extern const kdt::UniChaine kBaliseTraductions;                       // 12 (printf format)
extern const kdt::UniChaine kBaliseVarianteLieu;                      // 13 (printf format)
extern const kdt::UniChaine kBaliseVariante;                          // 14
extern const kdt::UniChaine kBaliseVariantes;                         // 15
extern const kdt::UniChaine kBaliseVariantesPhonetiques;              // 16
extern const kdt::UniChaine kBaliseVariantesRegionales;               // 17
extern const kdt::UniChaine kBaliseDesactiveSurveillanceClicMot;      // 18
extern const kdt::UniChaine kBaliseFinContenuVariantesFlexionnelles;  // 19
extern const kdt::UniChaine kBaliseFinEtiquette;                      // 20
extern const kdt::UniChaine kBaliseFinLegende;                        // 21
extern const kdt::UniChaine kBaliseFinLegendeFrequence;               // 22
extern const kdt::UniChaine kBaliseFinListeExempleMorpho;             // 23
extern const kdt::UniChaine kBaliseFinMarqueChaine;                   // 24
extern const kdt::UniChaine kBaliseFinChaineCourte;                   // 25
extern const kdt::UniChaine kBaliseFinChaineLongue;                   // 26
extern const kdt::UniChaine kBaliseFinRemarque;                       // 27
extern const kdt::UniChaine kBaliseFinTraductions;                    // 28
extern const kdt::UniChaine kBaliseFinVariante;                       // 29
extern const kdt::UniChaine kBaliseFinVariantes;                      // 30
extern const kdt::UniChaine kBaliseFinVariantesPhonetiques;           // 31
extern const kdt::UniChaine kBaliseFinVariantesRegionales;            // 32
extern const kdt::UniChaine kIdGenConjugaisons;                       // 33
extern const kdt::UniChaine kIdGenDefinitions;                        // 34
extern const kdt::UniChaine kIdGenHistorique;                         // 35
extern const kdt::UniChaine kIdGenMultiMots;                          // 36
extern const kdt::UniChaine kIdGenOuvrage;                            // 37
extern const kdt::UniChaine kIdGenRechercheAvancee;                   // 38
extern const kdt::UniChaine kIdGenSynonymes;                          // 39
extern const kdt::UniChaine kMotInfinitif;                            // 40
extern const kdt::UniChaine kBaliseLienVersConjugueur;                // 41
extern const kdt::UniChaine kBaliseHl;                                // 42 (printf format)
extern const kdt::UniChaine kMotDefinition;                           // 43
extern const kdt::UniChaine kMotEntete;                               // 44
extern const kdt::UniChaine kMotComplementaire;                       // 45
extern const kdt::UniChaine kMotEssentiel;                            // 46

// All 46 in order, for iteration.
extern const kdt::UniChaine* const kToutesBalises[46];

}  // namespace balises_xml

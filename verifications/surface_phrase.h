// The sentence-level surface check: a missing final point (and which sign
// the sentence should end with), the first-word capital trigger, the -er/-ez
// confusion after «vous» and over-long sentences. Runs once per complete
// candidate tree on the parser's thread; it raises detections and never
// changes the tree or its weight. The entry, VerifieSurfaceDePhrase, is
// declared with the tree evaluator (analyse/evaluation.h).
#pragma once

class ContexteAnalyse;
class SArbre;
struct Maman;

// The final-punctuation and first-capital step.
void VerifiePonctuationDuNoeud(SArbre* racine, ContexteAnalyse* contexte, Maman* relation, bool complet);
// The node's word already closes the sentence: a final point, semicolon or
// hashtag, or a closing sign after one.
bool EstTermineeParPonctuation(SArbre* noeud);

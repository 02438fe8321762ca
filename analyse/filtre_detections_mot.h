// The questions the word's filter of detections (Mot::AccepteDetection) and
// its tree weighting (Mot::PondereSelonDetections) ask around the word: the
// revision-filter context of a message and the readings compared when a
// proposed reading weighs a tree. Pure functions of their arguments; one
// analysis thread.
#pragma once

class Filtre;
class Mot;
class SArbre;

// The prism of `filtre` is one of the syntax prisms whose findings the
// context may dismiss (156, 161, 162, 20, 196-198), or its parent is one of
// the lexicon, spelling or grammar branches (140, 181, 130, 176, 146, 188).
bool EstPrismeFiltrableParContexte(const Filtre* filtre, const Filtre* parent);

// A reading without spelling difference whose form is compatible with `mot`.
bool EstLectureSansEcartCompatible(Mot* candidat, Mot* mot);
// A reading of origin 6 or of spelling difference above 2 that has, at its
// start, a compatible reading without difference.
bool EstLectureProposeeAvecJumelle(Mot* candidat);
// Dictionary trait 165, no spelling difference, an adjective 51 or a noun 45.
bool EstAdjectifOuNomEnTrait165(Mot* candidat);
// «dire» of tense and mode mask with bit 1, singular, third person.
bool EstDireMode1Temps1Singulier3(Mot* candidat);
// A past participle 208, not proposed, not doubtful, weighing 78 or more,
// sharing a number bit and a gender bit with the node.
bool EstParticipeAccordeAuNoeud(Mot* candidat, SArbre* noeud);

// Word tests of the sequence rules whose trigger is one typed token standing
// for two words («quelque» for «quel que», «plutôt» for «plus tôt», «y» for
// «il y», «fusse» for «fût-ce», «avenir» for «à venir»…). The second word
// takes the extra position the tokeniser leaves after such a token; a
// reading that covers no such position refuses, so the row never proposes
// the first word alone.

#include <initializer_list>
#include <string_view>

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "analyse/sequences_tests.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_lectures_sequences.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

// The reading spans a second position after its first word (the applier's
// span of the second group is not empty).
bool APositionPourLeSecondMot(const Mot* m) {
  return m->DonneFin() > m->DonneDebut() + 1 + (m->EstDrapeauMorpho4() ? 1 : 0);
}

}  // namespace

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstVerbeSur(Mot* m) { return m->EstCategorie(151, false) && !m->EstOrigineEntre1Et6(false); }
bool EstParticipeAuxiliaireEtre(Mot* m) {
  if (!EstCategParticipePasse205OuAuxiliaire207(m) || m->EstOrigineEntre1Et6(true)) return false;
  return EstMotEtreV(m) || m->EstVerbeLexieMarque() || (EstMotFaireVOuRefaire(m) && m->DonneGenre() == 2) ||
         !m->TrouveMotSelon(EstVerbeSur, false, false);
}
bool EstAdverbeNegatifOuComparatif(Mot* m) {
  const auto c = m->DonneCategorie();
  return c == 35 || c == 21 || c == 36 || c == 37;
}
bool EstAvoirSur(Mot* m) {
  return EstMotAvoirSaufOrigine1A5(m) || EstCategAuxiliaire206EtMotAvoirEtCategAuxiliaire206SaufOrigine1A5(m) ||
         EstCategPronomEnSuiviAvoir(m);
}
bool EstNomClasse1862(Mot* m) { return m->EstCategorie(45, false) && m->DonneInfoFlexion(1862); }
bool EstPlusMoinsApresAvoir(Mot* m) {
  return EstMotPlusAdvComparOuMoinsAdvCompar(m) && Precedent(m, EstMotAvoir);
}
bool EstSuiteDeNombre(Mot* m) {
  if (m->EstMotFixe(1384) || m->EstMotFixe(1367) || m->EstMotFixe(1373) || m->EstCategorie(76, false)) return true;
  const bool virguleOuOu = EstCategVirgule(m) || EstCategConjonctionDeCoordinationOu(m);
  return (virguleOuOu && Suivant(m, [](Mot* x) { return x->EstMotFixe(1384); })) ||
         (EstCategConjonctionDeCoordinationOu(m) && Suivant(m, EstMotPlusAdvCompar));
}
bool EstSuiteDUn(Mot* m) {
  return ((EstCategVirgule(m) || EstCategConjonctionDeCoordinationOu(m)) && Precedent(m, EstMotUnNumCard)) ||
         (EstCategPronomIndefini133(m) && (m->DonneNombre() == 2 || m->DonneGenre() == 2)) ||
         (EstCategDeterminant53EtTrait1066EtNombreEgal2(m) && !m->EstDrapeauMorpho4()) ||
         EstTrait1120OuTrait4094EtCategNom45(m);
}
namespace {

// The left context of EstContexteNominal, followed through at most `reste`
// readings (each step may try every reading of the position before it).
bool ContexteNominal(Mot* m, int reste) {
  if (m->EstEnDebutDePhrase(false) || EstCategDeterminant53(m) || m->AAutreLectureDeCategorie(53) ||
      EstPrepositionSimple(m) || m->TrouveMotSelon(EstPrepositionSimple, false, false))
    return true;
  if (EstMotAvoirSaufOrigine1A5(m)) return false;
  if (EstVerbe(m) || EstCategNom45(m) || EstCategDansListeA(m)) return true;
  return reste > 0 &&
         m->TrouveMotAGaucheAvecRetour([reste](Mot* x) { return ContexteNominal(x, reste - 1); }, nullptr, false, true);
}

}  // namespace

bool EstContexteNominal(Mot* m) { return ContexteNominal(m, 6); }
bool EstDeterminantOuIndefini(Mot* m) { return EstCategDeterminant53(m) || EstCategDeterminantIndefini(m); }

// «lord de» → «lors de»: the «de» (second word) before a determiner or a noun
// that is no proper noun; the «de» weighs 75 % from then on.
bool EstSuiviDeDeterminantOuNomHorsNomPropre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (Suivant(m, [](Mot* x) { return x->EstCategorie(68); })) return false;
  if (!Suivant(m, [](Mot* x) { return EstDeterminantOuIndefini(x) || EstCategNom45(x); })) return false;
  m->AppliquePourcentage(75);
  return true;
}

// ---- Tests -------------------------------------------------------------------------------------

bool TesteQuelquePourQuelQue(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m)) return false;
  const bool adverbe = m->EstCategorie(31, false);
  if (!adverbe && !(m->EstCategorie(53, false) && m->DonneNombre() == 2 && !m->TrouveMotSelon(EstAdverbe31Sur, false, false)))
    return false;
  if (Suivant(m, EstVerbeSubjonctifSansNomNiAdjectif)) {
    *confiance = 100;
    return true;
  }
  if (!adverbe) return false;
  *confiance = 85;
  return true;
}

bool TesteYPourYA(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!APositionPourLeSecondMot(m) || Suivant(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe)) return false;
  if (const Mot* en = Suivant(m, EstCategPronomPersonnelEn);
      en && Suivant(en, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe))
    return false;
  return EstMotAGauchePredicat(m);
}

bool TesteEnPourEnA(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!APositionPourLeSecondMot(m) || Suivant(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe)) return false;
  Mot* y = Precedent(m, EstCategPronomPersonnelY);
  return y && EstMotAGauchePredicat(y);
}

bool TesteCaPourCaA(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!APositionPourLeSecondMot(m) || m->EstDrapeauMorpho2()) return false;
  if (Suivant(m, EstParticipeAuxiliaireEtre)) return true;
  const Mot* adverbe = Suivant(m, EstAdverbeNegatifOuComparatif);
  return adverbe && Suivant(adverbe, EstCategParticipePasse205OuAuxiliaire207);
}

namespace {

// Heuristic of ours: the «que» of «plutôt» followed by a term that only a
// comparison of time takes («plutôt que prévu», «plutôt que d'habitude»,
// «plutôt qu'hier»): «plus tôt».
bool EstQueDeComparaisonDeTemps(Mot* que) {
  if (!EstFormeParmi(que, {u"que", u"qu’", u"qu'"})) return false;
  if (Suivant(que, [](Mot* x) {
        return EstFormeParmi(x, {u"prévu", u"prévue", u"prévus", u"prévues", u"hier"});
      }))
    return true;
  const Mot* de = Suivant(que, [](Mot* x) { return x->EstCategorie(6, false); });
  return de && Suivant(de, [](Mot* x) { return EstFormeParmi(x, {u"habitude", u"ordinaire"}); });
}

// Heuristic of ours: a noun of duration counted by a numeral or «un», «une»,
// «quelques» («une heure», «deux jours»): «plutôt» after it, no «que» of
// preference following, measures a time («deux jours plutôt»).
bool EstDureeComptee(Mot* x) {
  if (!x->EstCategorie(45, false) ||
      !EstFormeParmi(x, {u"seconde", u"minute", u"heure", u"jour", u"semaine", u"mois", u"an", u"année"}))
    return false;
  return Precedent(x, [](Mot* d) {
           return d->EstCategorie(71, false) || EstFormeParmi(d, {u"un", u"une", u"quelques"});
         }) != nullptr;
}

// A participle right after its auxiliary («avoir répondu», «suis arrivé»), not
// a noun's epithet («le vin sucré»).
bool EstParticipeDeTempsCompose(Mot* m) {
  return m->EstCategorie(205, false) && !m->AAutreLectureDeCategorie(45) && !m->AAutreLectureDeCategorie(51) &&
         Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeEtreV) || x->EstMotFixe(MotFixeAvoir); });
}

}  // namespace

bool TestePlutotPourPlusTot(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m)) return false;
  if (Suivant(m, EstQueDeComparaisonDeTemps)) {
    // The one-word adverb is set aside for the first parse (state 3): the pair is read.
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  // Heuristic of ours: right after a participle, closing its clause («avoir
  // répondu plutôt, …», «je serais venu plutôt.»), «plutôt» compares a time.
  if (Precedent(m, EstParticipeDeTempsCompose) &&
      Suivant(m, [](Mot* x) { return x->EstCategorie(180, false) || x->EstCategorie(184, false); })) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 0, 85);
  }
  if (Precedent(m, EstDureeComptee) && !Suivant(m, [](Mot* x) { return EstFormeParmi(x, {u"que", u"qu’", u"qu'"}); })) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  return Precedent(m, EstDeterminantTrait1066MasculinSingulier);
}

namespace {

// A participle that no compound tense of «être» takes, so that after «être» it
// is an adjective («fatiguée», not «rentré»), closing its clause: «plus tôt
// fermé le dimanche», «plus tôt fini que prévu» compare a time.
bool EstParticipeAdjectifApresEtre(Mot* x) {
  return x->EstCategorie(205, false) && !PrendAuxiliaireEtre(x) &&
         Suivant(x, [](Mot* p) { return p->EstCategorie(180, false) || p->EstCategorie(184, false); });
}

// «un» or «une»: «c'est plus tôt une bonne nouvelle» takes no time.
bool EstArticleUnOuUne(Mot* x) { return x->EstCategorie(53, false) && EstFormeParmi(x, {u"un", u"une"}); }

// «Plus tôt que de» + infinitive opening the sentence or a clause is the
// preference «plutôt que de» («Plus tôt que de se plaindre, il agit.»).
bool EstPlusTotQueDeOuvrant(const Mot* plus, const Mot* tot) {
  if (!plus->EstEnDebutDePhrase(false) && !Precedent(plus, EstCategVirgule)) return false;
  const Mot* que = Suivant(tot, [](Mot* x) { return EstFormeParmi(x, {u"que", u"qu’", u"qu'"}); });
  const Mot* de = que ? Suivant(que, [](Mot* x) { return x->EstCategorie(6, false); }) : nullptr;
  if (!de) return false;
  const auto infinitif = [](Mot* x) { return x->EstCategorie(151, false) && x->DonneModes() == 16; };
  const Mot* pronom = Suivant(de, [](Mot* x) { return x->EstCategorie(108, false) || x->EstCategorie(112, false); });
  return Suivant(de, infinitif) || (pronom && Suivant(pronom, infinitif));
}

}  // namespace

// Heuristic of ours: «plus tôt» typed for «plutôt» before an adjective, which
// a comparison of time does not take («C'est plus tôt rare», «il est plus tôt
// content»), nor a participle that «être» makes an adjective («elle est plus
// tôt fatiguée»); «au plus tôt», «le plus tôt possible» and an adjective that
// is also an adverb («plus tôt bien sûr») keep the two words.
bool TestePlusPourPlutot(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* tot = Suivant(m, [](Mot* x) { return x->EstMotFixe(432); });
  if (!tot || Precedent(m, [](Mot* x) { return x->EstCategorie(53, false) || x->EstCategorie(6, false); }))
    return false;
  if ((Precedent(m, EstMotEtreV) && Suivant(tot, EstArticleUnOuUne)) || EstPlusTotQueDeOuvrant(m, tot)) return true;
  if (Suivant(tot, [](Mot* x) { return x->EstCategorie(35, false) || x->EstCategorie(53, false); })) return false;
  return Suivant(tot, [](Mot* x) { return x->EstCategorie(51, false) && !EstFormeParmi(x, {u"possible"}); }) ||
         (Precedent(m, EstMotEtreV) && Suivant(tot, EstParticipeAdjectifApresEtre));
}

// «tôt» of «être plus tôt» + participle: it waits for the first parse (state
// 3), else the passive takes the two adverbs («elle est plus tôt fatiguée»);
// so before «un», «une» after «être» and in «Plus tôt que de» + infinitive.
bool EstMotTotAvantParticipe(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(432)) return false;
  if (const Mot* plus = Precedent(m, [](Mot* x) { return x->EstMotFixe(262); });
      plus && ((Precedent(plus, EstMotEtreV) &&
                (Suivant(m, EstParticipeAdjectifApresEtre) || Suivant(m, EstArticleUnOuUne))) ||
               EstPlusTotQueDeOuvrant(plus, m)))
    m->MetsEtat(3);
  return true;
}

bool TesteParcePourParCe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return APositionPourLeSecondMot(m) && !EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(m);
}

namespace {

// A verb that wants an object («faire», «dire», «penser», «choisir»,
// «vouloir») closed by a comma: its object is the «quoi» of «quoi que».
bool EstVerbeSansObjetAvantVirgule(Mot* m) {
  return (m->EstMotFixe(MotFixeFaireV) || m->EstMotFixe(MotFixeDire) || m->EstMotFixe(MotFixePenserV) ||
          m->EstMotFixe(MotFixeChoisir) || m->EstMotFixe(MotFixeVouloir)) &&
         Suivant(m, EstCategVirgule);
}
bool EstSujetDeVerbeSansObjet(Mot* m) {
  return EstCategPronomPersonnel113(m) && Suivant(m, EstVerbeSansObjetAvantVirgule);
}

// «arrive» / «advienne» closed by a comma or the sentence end: true, and the
// verb is marked (trait 78) as covered by the set phrase, as «quoi qu'il en
// soit» covers its words.
bool MarqueVerbeClosApresQuoiqueIl(ContexteAnalyse* contexte, Mot* m, std::u16string_view forme) {
  if (m->DonneChaine().Vue() != forme || !(Suivant(m, EstCategVirgule) || m->EstEnFinDePhrase(contexte))) return false;
  m->MetsTraitsLexicaux(kMasqueTrait78, true);
  return true;
}

}  // namespace

bool TesteQuoiquePourQuoiQue(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m) || Suivant(m, EstCeOuIlEnSuiviDeEtre)) return false;
  // Heuristic of ours: «quoique» + subject + a verb left without its object
  // before a comma («Quoique tu fasses, je t'aiderai.») is «quoi que»: the
  // conjunction is set aside for the first parse (state 3).
  if (Suivant(m, EstSujetDeVerbeSansObjet)) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  return true;
}

// Heuristic of ours: «quoiqu'il arrive» / «quoiqu'il advienne» closed by a comma
// or the sentence end is the set phrase «quoi qu'il arrive» («Quoiqu'il arrive,
// je serai là.»); «quoiqu'il arrive tard» keeps the conjunction.
bool EstArriveApresQuoiqueIl(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  return MarqueVerbeClosApresQuoiqueIl(contexte, m, u"arrive");
}
bool EstAdvienneApresQuoiqueIl(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  return MarqueVerbeClosApresQuoiqueIl(contexte, m, u"advienne");
}

bool TesteFussePourFutCe(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m)) return false;
  const std::uint8_t nombre = m->DonneNombre(), personnes = m->DonnePersonnes();
  if (m->DonneModes() != 2 || m->DonneTemps() != 2 ||
      !((nombre == 1 && personnes != 4) || (nombre == 2 && personnes == 4)))
    return false;
  if (!Suivant(m, EstAdverbeRestrictif)) return Ecris(certitude, confiance, 0, 75);
  if (Mot* ne = Precedent(m, EstMotNe); ne && EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(ne))
    Ecris(certitude, confiance, 1, 100);
  return true;
}

bool TesteYPourIlY(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!APositionPourLeSecondMot(m) || Precedent(m, EstIlMasculinSingulierOuNeApresIl)) return false;
  return Suivant(m, EstAvoirSur) || m->TrouveMotADroite(EstCategGuillemetEtTrait1332, false, false);
}

bool TesteAvenirPourAVenir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return APositionPourLeSecondMot(m) && m->DonneNombre() == 1 && Precedent(m, EstNomClasse1862);
}

// Heuristic of ours: «rien» after «avoir» too, before «avec» or at the end
// of the clause: «Ça n'a rien avoir avec toi», «Ça n'a plus rien avoir.»
namespace {
bool EstRienApresAvoir(Mot* m) {
  return m->DonneChaine().Vue() == u"rien" && (Precedent(m, EstMotAvoir) || Precedent(m, EstPlusMoinsApresAvoir));
}
}  // namespace

bool TesteAvoirPourAVoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m) || m->DonneModes() != 16) return false;
  const bool avec = Suivant(m, EstMotAvecPrep) != nullptr;
  if (!(avec && Precedent(m, EstPlusMoinsApresAvoir)) &&
      !(Precedent(m, EstRienApresAvoir) && (avec || Suivant(m, EstCategVirgule) || Suivant(m, [](Mot* x) { return x->EstCategorie(180, false); }))))
    return false;
  return Ecris(certitude, confiance, 1, 100);
}

bool TesteDeuxPourDeLui(Mot* m, std::uint8_t*, std::uint8_t*) {
  return APositionPourLeSecondMot(m) && !Suivant(m, EstSuiteDeNombre) && !Precedent(m, EstSuiteDUn);
}

bool TesteAffairePourAFaire(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m) || Precedent(m, EstContexteNominal)) return false;
  *confiance = Suivant(m, EstDeterminantOuIndefini) ? 100 : 50;
  return true;
}

bool TesteAiderPourAvoirDe(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m) || !(m->DonneModes() & 1) || !(m->DonneTemps() & 1) || m->DonneNombre() != 1 ||
      !(m->DonnePersonnes() & 1) || !Precedent(m, EstPronomJeSingulier))
    return false;
  const Mot* article = Suivant(m, EstCategDeterminant53EtTrait1066EtGenreEgal2);
  const Mot* nom = article ? Suivant(article, EstCategAutonymeOuTrait1069) : nullptr;
  if (!nom) return false;
  if (nom->PoidsAttribut(1069) == 128) {
    *confiance = 100;
    m->AppliquePourcentage(75);
  } else {
    *confiance = 75;
  }
  return true;
}

bool EstNeOuVerbeSuiviDeVerbeAvecOption(ContexteAnalyse* contexte, Mot* m) {
  return EstVerbeCompletApresNeOuClitiques(contexte, m, true);
}

// «tel quel» over two tokens for «tel qu'il»: the third word takes the extra
// position after «quel».
bool TesteTelQuelPourTelQue(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneFin() <= m->DonneDebut() + 2 ||
      !m->TrouveMotADroiteSelonContexte(contexte, EstNeOuVerbeSuiviDeVerbeAvecOption, false, true))
    return false;
  m->MetsTraitsLexicaux(kMasqueTrait79, true);
  m->MetsTraitsLexicaux(kMasqueTrait83, true);
  m->MetsTraitsLexicaux(kMasqueTrait84, true);
  return true;
}

bool EstDebutDePropositionApresConjonction(ContexteAnalyse* contexte, Mot* m, Mot** conjonction) {
  *conjonction = Precedent(m, EstCategConjonction17);
  if (*conjonction && (*conjonction)->ATrait(4093) && !Suivant(m, EstNomOuAdjectifProbableHorsSeulMeme)) return true;
  if (Precedent(m, EstMotCe1392SaufOrigine1A6)) return true;
  return m->TrouveMotADroiteSelonContexte(contexte, EstVerbeTroisiemePersonneFiable, false, true);
}

// «quel» for «qu'il»: the pronoun takes the extra position after the token.
bool TesteQuelPourQueQue(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!APositionPourLeSecondMot(m) || m->EstEnDebutDePhrase(false) || EstContexteAttributOuTelQuel(m)) return false;
  Mot* conjonction = nullptr;
  if (!EstDebutDePropositionApresConjonction(contexte, m, &conjonction)) {
    if (Suivant(m, EstCategConjonctionDeSubordinationQue) || !Suivant(m, EstAuxiliaireFiltreOuNeOuClitique) ||
        (!EstHabiletePasMax(m->DonneContextePerso()) && Suivant(m, EstNomFemininOuNomPropre1811)))
      return false;
    *confiance = 50;
    return true;
  }
  if (conjonction && conjonction->DonneEtat() != 0) conjonction->MetsEtat(0);
  *confiance = 100;
  m->MetsTraitsLexicaux(kMasqueTrait79, true);
  m->MetsTraitsLexicaux(kMasqueTrait84, true);
  return true;
}

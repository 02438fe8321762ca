// The messages of agreement in the noun group: determiner and noun,
// epithet and noun, with the agreed form as suggestion.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "analyse/controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verifications/accord.h"
#include "verifications/accord_formes.h"

namespace messages {

using namespace guides;

namespace {

// Reference plus render code, local to this file through the unnamed namespace. n must not be
// null.
void Ref(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

}  // namespace

// Asks the word for its own inflected form, using the gender, number and spelling options it
// holds. The result is a suggestion only if it differs from what was typed, so callers can pass
// any word, null included, and get kSansSuggestion when there is nothing to offer.
TypeSuggestion SuggestionFormeAccordee(const Mot* mot) {
  if (!mot) return kSansSuggestion;
  kdt::ChaineN f = mot->DonneFormeFlechie(0, 0, 0, mot->DonneGenre(), mot->DonneNombre(), mot->DonneOptionsGraphie());
  if (f.EstVide()) return kSansSuggestion;
  // The case of the typed word is applied before the comparison. Done after it, a capitalised word
  // whose form doesn't change would look different from its own form and be suggested as its own
  // correction.
  mot->AppliqueCasseAuTexte(f, false);
  if (f == mot->DonneChaineTexte()) return kSansSuggestion;
  return TypeSuggestion{f, 0};
}

namespace {

// The agreed article of a contracted token («au», «des» …) written with its
// preposition, as the typed token is to be replaced: «aux», «à la», «de l’»;
// empty when it is the typed token.
kdt::ChaineN ArticleContracteAccorde(SArbre* d, std::uint8_t genre, std::uint8_t nombre, bool voyelle) {
  // The preposition is the head of the article's node, and its word holds the typed token. If the
  // node is its own head there is no preposition to combine with, and the result is empty.
  SArbre* p = d->DonneArbreTete();
  if (p == d || !p->mot) return kdt::ChaineN();
  // Agreement is done on the plain definite article, not on the contracted text; the preposition
  // is put back below.
  kdt::ChaineN a = FormeDeterminantAccordee(kdt::ChaineN(d->mot->DonneArticleDefini()), genre, nombre, voyelle);
  // An elided article («à l’») is welded to the next word: no suggestion over the token alone.
  if (a.EstVide() || a[a.Longueur() - 1] == u'\u2019' || a[a.Longueur() - 1] == u'\'') return kdt::ChaineN();
  // Category 5 stands for "à"; any other preposition is treated as "de".
  const bool versA = p->mot->DonneCategorie() == 5;
  kdt::ChaineN f;
  // Only "le" and "les" contract, and the length tells them apart: 2 is "le", giving "au" or "du",
  // otherwise "aux" or "des". Other articles stay separate: typed "au" with a feminine singular
  // noun gives "la", then "à la".
  if (a == kdt::ChaineN("le") || a == kdt::ChaineN("les"))
    f = kdt::ChaineN(a.Longueur() == 2 ? (versA ? "au" : "du") : (versA ? "aux" : "des"));
  else
    f = kdt::ChaineN(versA ? u"à " : u"de ") + a;
  // The comparison and the capital both use the preposition's text, since that is the token being
  // replaced. Typed "Au" with the article "les" gives "aux", then "Aux". The capital is set before
  // the equality test so that an unchanged token is recognised.
  const kdt::ChaineN tape = p->mot->DonneChaineTexte();
  if (!tape.EstVide() && kdt::UniCaractere::EstMajuscule(tape[0])) f.MajusculisePremiereLettre();
  return f == tape ? kdt::ChaineN() : f;
}

}  // namespace

// Proposes the form of determiner d for the given gender and number. The caller passes 0 for a
// value that is not at issue. A null d, an empty form or an unchanged one gives kSansSuggestion.
TypeSuggestion SuggestionDeterminant(SArbre* d, std::uint8_t genre, std::uint8_t nombre) {
  if (!d || !d->mot) return kSansSuggestion;
  SArbre* suivant = NoeudSuivant(d);
  // Elision depends on the word right after the determiner, which may be an adjective and not the
  // noun it agrees with. With no next word the flag is false.
  const bool voyelle = suivant && suivant->mot && suivant->mot->PermetElision();
  // Both flags together mark an article contracted with its preposition. It takes its own path
  // because the replacement must include the preposition, which agreement of the article alone
  // would drop.
  if (d->mot->EstDrapeauMorpho0() && d->mot->EstDrapeauMorpho1()) {
    const kdt::ChaineN f = ArticleContracteAccorde(d, genre, nombre, voyelle);
    if (f.EstVide()) return kSansSuggestion;
    return TypeSuggestion{f, 0};
  }
  kdt::ChaineN f = FormeDeterminantAccordee(d->mot->DonneChaineTexte(), genre, nombre, voyelle);
  if (f.EstVide() || f == d->mot->DonneChaineTexte()) return kSansSuggestion;
  return TypeSuggestion{f, 0};
}

// The common sentence "X et Y doivent être du même …" for two words that disagree. Note the order
// of the flags, genre then nombre; the determiner functions below take them the other way round.
ResultatMessage* MessageMemeGenreNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre,
                                        std::int32_t article, ePrismeFR prisme, IdReglage reglage) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  // Text that stands in for the related word when there is no node for it.
  const kdt::ChaineN ecrit = o.texteReferent;
  // Needs the first node, something to compare it with (a node or its text), and at least one of
  // the two flags. With neither flag the sentence would have nothing to name.
  if ((!r && ecrit.EstVide()) || (!genre && !nombre) || !n) return MessageVide(out);
  // Starting values for number alone. Gender alone changes them to 43 and a gender type, both
  // together to 47 and EB_AccFautif.
  std::uint16_t nature = 63, typeErreur = EB_AccEnNbreFautif;
  if (genre && !nombre) {
    nature = 43;
    // The feminisation type is used only for gender alone; with number also wrong the type is
    // EB_AccFautif, and the setting chosen for it below doesn't apply.
    typeErreur = ArbreEstCategNom45EtTrait1335(n) ? EB_AccEnGenreFeminisation : EB_AccEnGenreFautif;
  } else if (genre) {
    nature = 47;
    typeErreur = EB_AccFautif;
  }
  // Module() == 0 means no setting yet. The caller's setting comes first, then one chosen from the
  // related node, and the feminisation setting only if both left it unset. Changing this order
  // would let the general setting hide a more precise one.
  if (reglage.Module() == 0 && r) reglage = ChoisisReglagePronom(r, genre, nombre);
  if (reglage.Module() == 0 && typeErreur == EB_AccEnGenreFeminisation)
    reglage = IdReglageFR(reglages_fr::pos::kGeneralFeminisationDesTitres);
  typContexte c;
  Ref(c, n, 0x7);
  c.AjouteTexte(" et ");
  if (r) {
    Ref(c, r, 0x7);
    // Must stay between the reference to r and "doivent être", since it writes into the same
    // sentence. It needs the node, so the text-only case skips it.
    o.AjouteMisPour(r, c, genre, nombre, nullptr);
  } else {
    c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
  }
  // Genre alone ends in "du même genre.", nombre alone in "du même nombre.", both in "du même
  // genre et du même nombre."
  c.AjouteTexte(" doivent être du même ")
      .AjouteTexte(genre && nombre ? "genre et du même nombre"
                   : genre         ? "genre"
                                   : "nombre")
      .AjouteTexte(".");
  // Added after the full stop, so the note follows a finished sentence.
  if (r) n->AjouteNoteCoordinationMixte(r, genre, c);
  // The suggestion comes from o.premierMot and not from the first node's word. If it is null, the
  // message goes out without a suggestion.
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, reglage,
                                SuggestionFormeAccordee(o.premierMot));
}

// ---- Determiner and noun: the determiner is wrong ----------------------------------------------

namespace {

// D the determiner (last node), N its noun (related node).
ResultatMessage* MessageAccordDeterminantNom(ResultatMessage* out, CorrectionCandidateFR& o, bool nombre, bool genre,
                                             bool contracte) {
  // The flags come as nombre, genre, contracte. As all three are bool, swapping two of them
  // compiles and changes the message silently.
  SArbre* d = o.dernierNoeud;
  SArbre* n = o.noeudReferent;
  if (!n || !d || !d->mot || !n->mot) return MessageVide(out);
  std::int32_t article = G_AccDetNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireNom;
  // 47 for both, 43 for gender alone, 63 for number alone; line up any new case with these values.
  std::uint16_t nature = genre && nombre ? 47 : genre ? 43 : 63;
  // Supplies the error type and the setting used in the final call. The nature is worked out
  // separately here.
  const VerdictAccord verdict = ChoisisVerdictAccord(o, genre, nombre);
  // Category 63 moves the message to the prism of "tout". The article then depends on the relation
  // in the record above: 122, 197, or the adjective article for the rest.
  if (d->mot->DonneCategorie() == 63) {
    const std::uint16_t r = o.DonneInfoMaman();
    article = r == 122 ? G_DetTout : r == 197 ? G_AccordTousEtMotRepris : G_AdjTout;
    prisme = ePrismeFR::ErreursGrammaireTout;
  } else if (d->mot->EstMotFixe(MotFixeTelDet)) {
    article = G_DetTel;
  }
  // The noun is singular and can't change number, while the plural determiner can. Nature 64 then
  // replaces whichever of 47, 43 or 63 was set above.
  if (n->mot->DonneNombreAccord() == 1 && d->mot->DonneNombreAccord() == 2 && !n->VarieEnNombre() && d->VarieEnNombre())
    nature = 64;
  typContexte c;
  // The special nouns come before the contracted and general sentences, and the first match wins.
  // This noun changes gender with its meaning, so the sentence sets a condition instead of stating
  // a plain disagreement.
  if (genre && n->mot->EstMotFixe(MotFixeGreffe)) {
    c.AjouteTexte("Si ");
    Ref(c, n, 0x7);
    c.AjouteTexte(
        " signifie «\vGsecrétariat d’une juridiction judiciaire\vg», le masculin est correct. Sinon, accordez ");
    Ref(c, d, 0x7);
    c.AjouteTexte(" au féminin.");
  } else if (genre && n->mot->EstMotFixe(MotFixeEspaceN920) && !n->DonneDependantGauche(151) &&
             !n->DonneDependantDroite(150)) {
    // Same kind of condition with the genders reversed. It applies only when the noun has neither
    // a left dependent 151 nor a right dependent 150; with one of them the message goes on to the
    // tests below.
    c.AjouteTexte("Si ");
    Ref(c, n, 0x7);
    c.AjouteTexte(" a son sens typographique, le féminin est correct. Sinon, accordez ");
    Ref(c, d, 0x7);
    c.AjouteTexte(" au masculin.");
  } else if (nombre && n->mot->EstMotFixe(MotFixeHimalaya)) {
    // Only when number is at issue; a gender error alone on this noun gets the general sentence.
    // No node is cited.
    c.AjouteTexte(
        "Cette chaine de montagnes se nomme \vGl’Himalaya\vg, au singulier. Au pluriel, on écrirait plutôt: \vGles "
        "montagnes de l’Himalaya\vg.");
  } else if (contracte) {
    // Set only by the two CasAuFille functions. The sentence is fixed and cites neither word, but
    // both are still required by the test at the top.
    c.AjouteTexte("Associé à un mot féminin, le déterminant contracté \vGau\vg est toujours pluriel.");
  } else {
    if (d->mot->EstMotFixe(MotFixeQuelqueDet)) {
      article = G_QuelqueDet;
      prisme = ePrismeFR::ErreursGrammaireNom;
    }
    // Comes after the "quelque" test, so this article replaces G_QuelqueDet when both apply. It
    // asks for trait 2040 and a right dependent 92 of category 404.
    if (n->ATrait(2040) && n->DonneDependantDroite(92) && n->DonneDependantDroite(92)->DonneCategorie() == 404)
      article = G_PDL109EspeceGenreSorte;
    Ref(c, d, 0x7);
    c.AjouteTexte(" et ");
    Ref(c, n, 0x7);
    c.AjouteTexte(" doivent être ")
        .AjouteTexte(genre && nombre ? "du même genre et du même nombre"
                     : genre         ? "du même genre"
                                     : "du même nombre")
        .AjouteTexte(".");
    // Only the general sentence gets the coordination note; the special sentences above are
    // complete without it.
    d->AjouteNoteCoordinationMixte(n, genre, c);
  }
  // The determiner takes the noun's values where it disagrees; beside a noun
  // of both genders, its epithets' gender.
  const std::uint8_t gN = n->DonneGenreLex();
  // A value not at issue is passed as 0. With nombre alone, g is 0 and only nb carries the noun's
  // number; with genre alone it is the reverse.
  const std::uint8_t g = !genre ? 0 : gN == 3 ? GenreDesEpithetesAvant(n, d) : gN;
  const std::uint8_t nb = nombre ? DonneNombreMotVariable(n) : 0;
  return RemplisResultatMessage(out, nature, 2, verdict.typeErreur, c, article, IdPrisme{prisme}, verdict.reglage,
                                SuggestionDeterminant(d, g, nb));
}

// ---- Determiner and noun: the noun is wrong --------------------------------------------------------

// N the noun (first node), R its determiner (related node).
ResultatMessage* MessageDetNomMemeGenreNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool nombre, bool genre) {
  // Here the noun is the first node and the determiner the related one, whereas the function above
  // has the determiner as last node and the noun as related node.
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r || !n->mot) return MessageVide(out);
  // 47 is kept unless the branch for trait 2010 lowers it to 63.
  std::uint16_t nature = 47;
  std::int32_t article = G_AccDetNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireNom;
  typContexte c;
  // A determiner that is plural, doesn't vary in number, isn't a coordination and isn't one of
  // those with several forms can only go with a plural noun. The sentence then states that rule
  // and names the determiner alone.
  if (nombre && r->DonneNombreLex() == 2 && !r->EstCoordination() && !r->VarieEnNombre() &&
      !EstDeterminantAFormes(r->mot->DonneChaine())) {
    c.AjouteTexte("Un nom déterminé par ");
    Ref(c, r, 0x1);
    c.AjouteTexte(" s’écrit toujours au pluriel.");
  } else {
    // The noun MotFixeToutN is tested first, so it keeps its own prism and article even if it has
    // trait 2010.
    if (n->mot->EstMotFixe(MotFixeToutN)) {
      prisme = ePrismeFR::ErreursGrammaireTout;
      article = G_NomTout;
    } else if (nombre && !genre && n->DonneNombreLex() == 2 && n->ATrait(2010)) {
      // Only number is at issue and the noun is plural with trait 2010: the problem is how the
      // plural is written, so the message goes to the inflection prism.
      prisme = ePrismeFR::ErreursOrthographeFlexion;
      article = G_PlurAdjRegleDeBase;
      nature = 63;
    }
    Ref(c, n, 0x7);
    c.AjouteTexte(" et ");
    Ref(c, r, 0x7);
    // nombre false is read as gender alone, so a caller must set at least one flag.
    c.AjouteTexte(" doivent être ")
        .AjouteTexte(!nombre ? "du même genre."
                     : genre ? "du même genre et du même nombre."
                             : "du même nombre.");
  }
  return RemplisResultatMessage(out, nature, 2, EB_AccFautif, c, article, IdPrisme{prisme}, IdReglage(),
                                SuggestionFormeAccordee(o.premierMot));
}

// ---- Epithet and noun --------------------------------------------------------------------------------

ResultatMessage* MessageAccordAdjEtNom(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // Flags in the order genre, nombre. The related node may be null here: each use of it below is
  // tested, and MessageMemeGenreNombre can fall back on the referent's text.
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !n->mot) return MessageVide(out);
  // The relation to the word above decides whether a more specific message takes over. Relations
  // 246, 307 and 289 do so only together with the category or fixed word tested beside them;
  // otherwise the usual path goes on.
  const std::uint16_t relation = o.DonneInfoMaman();
  if (relation == 246 && n->DonneCategorie() == 43) return MessageAccordApresMotModifie(out, o, genre, nombre);
  if (relation == 307 && n->mot->EstMotFixe(MotFixeTelAdj))
    return MessageAttributAvecEtreSousEntendu(out, o, genre, nombre);
  if (relation == 289 && n->mot->EstMotFixe(MotFixeSeulAdj)) return MessageSeulAvecSensAdverbial(out, o, genre, nombre);
  std::int32_t article = G_AccordAdjNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireAdjectif;
  // From here the tests only choose article and prism, and the first match wins. This one needs
  // genre, so a number error beside the same noun goes on to the next tests.
  if (genre && r && r->mot && r->mot->EstMotFixe(MotFixeGens)) {
    article = G_AccordGens;
  } else if (nombre && n->ATrait(2010)) {
    // Needs nombre: trait 2010 matters for the way the plural is formed, not for gender.
    article = G_PlurAdjRegleDeBase;
    prisme = ePrismeFR::ErreursOrthographeFlexion;
  } else if (r && r->EstCoordination()) {
    // The article follows the kind of coordination, "et" or "ou"; any other kind keeps the general
    // article.
    article = r->EstCoordinationGenre4()   ? G_AdjAvecNomsUnisParEt
              : r->EstCoordinationGenre8() ? G_AdjAvecNomsUnisParOu
                                           : G_AccordAdjNom;
  } else if (n->mot->DonneCategorie() == 66) {
    // The tests from here on look at the first node's word alone, and are reached only if the
    // related node isn't a coordination.
    article = G_CiJoint;
  } else if (n->mot->EstMotFixe(MotFixePossible)) {
    article = G_LePlusPossible;
  } else if (n->mot->DonneCategorie() == 208) {
    article = G_PPSeul;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  } else if (n->mot->DonneCategorie() == 45) {
    // Category 45 changes the prism to that of nouns but keeps the general article.
    prisme = ePrismeFR::ErreursGrammaireNom;
  } else if (EstCategoriePronom(n->mot->DonneCategorie())) {
    article = G_ComplDuPronom;
    prisme = ePrismeFR::ErreursGrammairePronom;
  }
  // The setting is passed unset so that MessageMemeGenreNombre chooses it from the related node or
  // from the feminisation case.
  return MessageMemeGenreNombre(out, o, genre, nombre, article, prisme, IdReglage());
}

// A fixed sentence with references: {pN} the first node, {rN} the related
// node, {dN} the last node, N the render code in hexadecimal.
struct Modele {
  // Must outlive the call to RemplisModele, which walks it in place; the rows below give string
  // literals.
  const char* texte;
  // The members are filled by position from the macro's arguments, so their order is part of the
  // format of the rows.
  std::uint16_t typeErreur, nature;
  std::int32_t article;
  ePrismeFR prisme;
};

// Builds the sentence by copying plain text up to each brace and putting a reference in place of
// the brace group. "{p1} et {r1} doivent …" gives the first node with code 1, " et ", the related
// node with code 1, then the rest.
ResultatMessage* RemplisModele(ResultatMessage* out, CorrectionCandidateFR& o, const Modele& m) {
  typContexte c;
  // The loop has no step of its own: t moves past the closing brace at the end of each turn, or
  // the loop ends when no brace is left.
  for (const char* t = m.texte; *t;) {
    const char* accolade = std::strchr(t, '{');
    if (!accolade) {
      c.AjouteTexte(t);
      break;
    }
    // Copies the text before the brace. The piece is empty when a sentence starts with a group or
    // when two groups touch.
    c.AjouteChaine(kdt::ChaineN(std::string_view(t, static_cast<std::size_t>(accolade - t))));
    const char* fin = std::strchr(accolade, '}');
    // p is the first node and r the related one; any other letter gives the last node, so a
    // mistyped letter isn't reported.
    SArbre* n = accolade[1] == 'p' ? o.premierNoeud : accolade[1] == 'r' ? o.noeudReferent : o.dernierNoeud;
    // One missing node or an unclosed brace drops the whole message, including the text already
    // put in c, so a sentence with a gap is never returned.
    if (!n || !fin) return MessageVide(out);
    // The number starts two characters after the brace and is read in base 16, stopping at the
    // closing brace: "{p7}" gives 7.
    Ref(c, n, static_cast<char16_t>(std::strtoul(accolade + 2, nullptr, 16)));
    t = fin + 1;
  }
  // These messages have level 2, no setting and no suggestion; a message that can offer a form
  // needs its own function.
  return RemplisResultatMessage(out, m.nature, 2, m.typeErreur, c, m.article, IdPrisme{m.prisme}, IdReglage(),
                                kSansSuggestion);
}

}  // namespace

// One public function per row, with the fields of Modele in order. The macro is undefined after
// the table.
#define VERBULE_MESSAGE_MODELE(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisModele(out, o, Modele{__VA_ARGS__});                            \
  }

// A row is shown only if each node named in its text is present. A text without braces, like the
// one for "de" as determiner, needs no node at all. Braces can't be used as ordinary characters in
// these texts.
VERBULE_MESSAGE_MODELE(AccordDansQuelleCadreAuMasc,
                       "Dans cette expression, {r1} est masculin; son déterminant doit l’être aussi.", EB_MascRequis,
                       43, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetDe_PlurRequis,
                       "Quand \vGde\vg sert de déterminant, le nom ou l’adjectif qui suit s’accorde au pluriel.",
                       EB_PlurRequis, 63, G_DetDeAccord, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetNom_MonTourDeInf_DetSingulier, "{p1} et {r1} doivent être du même nombre.",
                       EB_AccEnNbreFautif, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetNom_MonTourDeInf_NomSingulier,
                       "Le nom {p1} doit être au singulier dans cette expression.", EB_AccEnNbreFautif, 63, 0,
                       ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetAucun_Pluriel, "{p7} est exceptionnellement pluriel avec {r7}, toujours pluriel.",
                       EB_AccEnNbreFautif, 63, G_DeterAucun, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetAucun_Singulier1, "{r1} et {p1} doivent être du même genre et du même nombre.",
                       EB_AccEnNbreFautif, 63, G_DeterAucun, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetAucun_Singulier2,
                       "{p1} est toujours singulier (sauf s’il détermine un nom toujours pluriel, ce qui n’est pas le "
                       "cas de {r1}).",
                       EB_AccEnNbreFautif, 63, G_DeterAucun, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetGrand_Invariable,
                       "Dans cette construction, on emploie toujours la forme neutre de l’adjectif {p1}.", EB_Inv, 63,
                       G_GrandEnFnDeter, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_MODELE(AccordLaPlupartDuTemps_DetNomSingulier,
                       "Dans cette expression, {r1} est singulier; son déterminant doit l’être aussi.", EB_SingRequis,
                       63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordLeMemeTemps_DetNomSingulier, "{p7} doit être au singulier.", EB_SingRequis, 63,
                       G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetNomPourCollectif_Pluriel, "{p1} prend le nombre de {r1}, qu’il détermine.",
                       EB_AccEnNbreFautif, 63, G_AccDetNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_MODELE(AccordDetPremier_Invariable,
                       "Quand il désigne un jour du mois, {p1} s’écrit au masculin singulier.", EB_AccEnNbreFautif, 63,
                       G_Dates, ePrismeFR::ErreursGrammaireNumeral)
VERBULE_MESSAGE_MODELE(AccordEtQuelques_Pluriel,
                       "{p1} doit ici être au pluriel puisqu’il suppose un nom pluriel après lui.", EB_PlurRequis, 63,
                       G_QuelqueDet, ePrismeFR::ErreursGrammaireNom)

#undef VERBULE_MESSAGE_MODELE

ResultatMessage* MessageAccordDetNom_MereAGenreSelonFige(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The noun rules the gender and the last node is the determiner that must follow it, as in the
  // determiner messages above.
  SArbre* n = o.noeudReferent;
  SArbre* d = o.dernierNoeud;
  if (!n || !d || !n->mot) return MessageVide(out);
  typContexte c;
  Ref(c, d, 0x7);
  c.AjouteTexte(" s’accorde avec ");
  Ref(c, n, 0x7);
  // The gender is read from the noun's word: lexical trait 39 gives the masculine, its absence the
  // feminine.
  c.AjouteTexte(", toujours ").AjouteTexte(n->mot->ATraitLexical39() ? "au masculin" : "au féminin");
  c.AjouteTexte(" dans l’expression ");
  // The noun is cited again with another render code, this time to stand for the expression; with
  // 0x7 the sentence would repeat the same citation.
  Ref(c, n, 0xB);
  c.AjouteTexte(".");
  return RemplisResultatMessage(out, 43, 2, EB_GenreIncompatible, c, G_AccDetNom,
                                IdPrisme{ePrismeFR::ErreursGrammaireNom}, IdReglage(), kSansSuggestion);
}

// The arguments are nombre, genre, contracte: only genre is set here, so the sentence says "du
// même genre".
ResultatMessage* MessageAccordDetNom_DetAuFem(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordDeterminantNom(out, o, false, true, false);
}
ResultatMessage* MessageAccordDetNom_DetAuFemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordDeterminantNom(out, o, true, true, false);
}
// contracte replaces the general sentence, while genre and nombre still set the nature, the
// verdict and the suggestion.
ResultatMessage* MessageAccordDetNom_DetAuFemPlurCasAuFille(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordDeterminantNom(out, o, true, true, true);
}
ResultatMessage* MessageAccordDetNom_DetAuPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordDeterminantNom(out, o, true, false, false);
}
// Number alone gives nature 63, and the determiner suggestion is asked with gender 0.
ResultatMessage* MessageAccordDetNom_DetAuPlurCasAuFille(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordDeterminantNom(out, o, true, false, true);
}
// Here the flags are nombre, genre. False for nombre also rules out the sentence on determiners
// that are always plural.
ResultatMessage* MessageAccordDetNom_NomAuFem(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDetNomMemeGenreNombre(out, o, false, true);
}
ResultatMessage* MessageAccordDetNom_NomAuFemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDetNomMemeGenreNombre(out, o, true, true);
}
// Number alone is the one combination that can reach the inflection prism for nouns with trait
// 2010.
ResultatMessage* MessageAccordDetNom_NomAuPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageDetNomMemeGenreNombre(out, o, true, false);
}
// The noun after a numeral: "X doit être au pluriel puisqu’il y en a deux."
ResultatMessage* MessageNombreAvecNumeral(ResultatMessage* out, CorrectionCandidateFR& o, std::uint8_t n) {
  // n is the number asked for, 1 or 2, not a node; the nodes are p, the noun, and r, the numeral.
  SArbre* p = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r || !p || !p->mot) return MessageVide(out);
  std::int32_t article = G_AccDetNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireNom;
  // Same choice of article and prism as for the noun after a determiner, but trait 2010 is enough
  // here, whatever the number asked for.
  if (p->mot->EstMotFixe(MotFixeToutN)) {
    article = G_NomTout;
    prisme = ePrismeFR::ErreursGrammaireTout;
  } else if (p->ATrait(2010)) {
    article = G_PlurAdjRegleDeBase;
    prisme = ePrismeFR::ErreursOrthographeFlexion;
  }
  typContexte c;
  Ref(c, p, 0x1);
  // Only 1 gives "singulier"; any other value gives "pluriel".
  c.AjouteTexte(" doit être au ").AjouteTexte(n == 1 ? "singulier" : "pluriel").AjouteTexte(" puisqu’il y en a");
  // A left dependent 194 on the numeral adds "jusqu’à". Both alternatives bring their own blanks,
  // since the text before them ends without one.
  c.AjouteTexte(r->DonneDependantGauche(194) ? " jusqu’à " : " ");
  Ref(c, r, 0x7);
  c.AjouteTexte(".");
  // Only number is at issue, hence the fixed 63. No suggestion is given.
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, article, IdPrisme{prisme}, IdReglage(),
                                kSansSuggestion);
}
// 2 stands for the plural and not for the value of the numeral, which is cited from the text.
ResultatMessage* MessageAccordDetNom_AuPlurAvecNumeral(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageNombreAvecNumeral(out, o, 2);
}
// 1 asks for the singular, with the same sentence otherwise.
ResultatMessage* MessageAccordDetNom_AuSingAvecNumeral(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageNombreAvecNumeral(out, o, 1);
}
// The flags are genre, nombre here. Gender alone skips the inflection article for trait 2010.
ResultatMessage* MessageAccordAdjEtNom_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAdjEtNom(out, o, true, false);
}
ResultatMessage* MessageAccordAdjEtNom_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAdjEtNom(out, o, true, true);
}
// Number alone skips the article for MotFixeGens, which is kept for gender errors.
ResultatMessage* MessageAccordAdjEtNom_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAdjEtNom(out, o, false, true);
}

}  // namespace messages

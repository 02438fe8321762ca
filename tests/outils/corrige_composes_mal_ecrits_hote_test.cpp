// verbule corrige on the built dictionary: a hyphenated compound with one
// part misspelt, or a plural mark on the wrong part of a longer chain, is
// proposed whole, once (an accent finding and a spelling one that propose the
// same compound show as one); the correct compounds stay silent.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeComposesMalEcrits, ProposeLeComposeEntier) {
  VerifieTrouvees({
      // The first part misspelt, while that part alone is a word once mended.
      {"Elle est venue hier aprés-midi.", {"20-30 aprés-midi Ortho_Accent → après-midi"}},
      // The middle or last part.
      {"J’ai vu un arc-en-cièl.", {"11-22 arc-en-cièl Ortho_Accent → arc-en-ciel"}},
      {"Il a pris rendez-vou.", {"10-20 rendez-vou Ortho_General → rendez-vous"}},
      {"Il habite au rez-de-chaussé.", {"13-27 rez-de-chaussé Ortho_General → rez-de-chaussée"}},
      // Every part a word, the chain none.
      {"J’ai vu un arc-en-ciels.", {"11-23 arc-en-ciels Ortho_General → arc-en-ciel"}},
      // An elided word opens the compound.
      {"Il part demain, c’est-à-dir lundi.", {"16-27 c’est-à-dir Ortho_General → c’est-à-dire"}},
      // An elided article before the compound stays out of it.
      {"Je passe l’aprés-midi ici.", {"11-21 aprés-midi Ortho_Accent → après-midi"}},
  });
}

// A plural mark on the first part only: the singular compound where the
// determiner is singular, the plural one where it is plural.
TEST(CorrigeComposesMalEcrits, PremierePartieAuPlurielSelonLeDeterminant) {
  VerifieTrouvees({
      {"Ma grands-mère est là.", {"3-14 grands-mère Ortho_General → grand-mère"}},
      {"Mon grands-père est venu.", {"4-15 grands-père Ortho_General → grand-père"}},
      {"Mes grands-mère sont là.", {"4-15 grands-mère Pluriel_MotCompose_PremierMotSansS → grand-mères"}},
      {"Mes grands-père sont venus.", {"4-15 grands-père Pluriel_MotCompose_DernierMotAvecS → grands-pères"}},
      // «eux», the plural first part of three letters, takes «-mêmes».
      {"Les enfants eux-même ont compris.", {"12-20 eux-même Pluriel_MotCompose_DernierMotAvecS → eux-mêmes"}},
  });
}

TEST(CorrigeComposesMalEcrits, ComposesCorrectsMuets) {
  VerifieTrouvees({
      {"Elle est venue hier après-midi.", {}},
      {"J’ai vu des arcs-en-ciel.", {}},
      {"Il y a des après-midi calmes.", {}},
      {"Mes grands-mères sont là.", {}},
      {"Il habite au rez-de-chaussée.", {}},
      {"Il part demain, c’est-à-dire lundi.", {}},
      {"Donne-le-moi.", {}},
      {"Allez-vous-en !", {}},
      {"Quatre-vingt-dix ans.", {}},
  });
}

// Words typed apart by single blanks that the dictionary spells as one
// hyphenated compound; the tree keeps the words where they stand apart.
TEST(CorrigeComposesMalEcrits, ComposeTapeAvecDesBlancs) {
  VerifieTrouvees({
      {"Il habite au dessus de chez moi.", {"10-19 au dessus TDURequis_MotCompose → au-dessus"}},
      {"Il est parti au delà des mers.", {"13-20 au delà TDURequis_MotCompose → au-delà"}},
      {"Il est arrivé avant hier.", {"14-24 avant hier TDURequis_MotCompose → avant-hier"}},
      {"Il viendra après demain.", {"11-23 après demain TDURequis_MotCompose → après-demain"}},
      {"Je prendrai l’après midi.", {"14-24 après midi TDURequis_MotCompose → après-midi"}},
      {"Il part, c’est à dire qu’il s’en va.", {"9-21 c’est à dire TDURequis_MotCompose → c’est-à-dire"}},
      {"Napoléon est mort à Sainte Hélène en 1821.",
       {"20-33 Sainte Hélène TDURequis_MotCompose → Sainte-Hélène"}},
      // The interrogative locution, its last blank kept, whatever the clause after it.
      {"Où est ce que tu as mis mes clés ?", {"3-13 est ce que TDURequis_MotCompose → est-ce que"}},
      {"Est ce que vous viendrez demain ?", {"0-10 Est ce que TDURequis_MotCompose → Est-ce que"}},
      // A word repeated around «à» with no determiner: only the preposition is proposed.
      {"Il habite vis à vis de la gare.", {"10-19 vis à vis TDURequis_MotCompose → vis-à-vis"}},
      {"Il est timide vis à vis de ses collègues.", {"14-23 vis à vis TDURequis_MotCompose → vis-à-vis"}},
      {"Ils se sont retrouvés face à face.", {}},
      {"Ils ont dîné en tête à tête.", {}},
      {"Il avance pas à pas.", {}},
      {"Il traduit mot à mot.", {}},
      // Words apart that are meant so.
      {"C’est ce que je pense.", {}},
      {"Il est ce que nous appelons un expert.", {}},
      {"Où est-ce que tu as mis mes clés ?", {}},
      {"Il est sous le pont.", {}},
      {"Le dessus de la table est sale.", {}},
      {"Il est arrivé avant midi.", {}},
      {"Il rentre chez moi.", {}},
      {"C’est à dire vrai difficile.", {}},
      {"Il peut être content.", {}},
      {"Tout va bien.", {}},
      {"Que voulez-vous dire par là ?", {}},
      // Compounds the lexicon files as just as right apart.
      {"À quelques kilomètres de là se trouve un lac.", {}},
      {"De là, une sente mène à la cascade.", {}},
      {"Le plus long, c’est l’épluchage, le reste va tout seul.", {}},
      {"Ne pas se pencher au dehors.", {}},
      {"Le réseau sans fil marche mal.", {}},
      // A plural noun and its adjective after their determiner, not an invariable compound.
      {"Le compost se prépare avec les épluchures et les feuilles mortes.", {}},
      {"Elle a vingt et un ans.", {}},
      // Met again: the joined runs remembered as no word change nothing.
      {"Le dessus de la table et le dessus de la chaise sont sales.", {}},
      {"Il habite au dessus de chez moi et au dessus du café.",
       {"10-19 au dessus TDURequis_MotCompose → au-dessus", "35-44 au dessus TDURequis_MotCompose → au-dessus"}},
  });
}

// Noun compounds typed apart after their determiner: the compound is the
// subject, the object or the whole sentence, whatever the determiner; the
// words stay where they read as well apart.
TEST(CorrigeComposesMalEcrits, NomComposeTapeAvecDesBlancs) {
  VerifieTrouvees({
      {"Mon grand père est malade.", {"4-14 grand père TDURequis_MotCompose → grand-père"}},
      {"Ma grand mère est arrivée.", {"3-13 grand mère TDURequis_MotCompose → grand-mère"}},
      {"J’ai vu un arc en ciel.", {"11-22 arc en ciel TDURequis_MotCompose → arc-en-ciel"}},
      {"Le grand père.", {"3-13 grand père TDURequis_MotCompose → grand-père"}},
      {"Mes grands parents habitent à Lyon.", {"4-18 grands parents TDURequis_MotCompose → grands-parents"}},
      // A verb reading of a part no longer hides the compound after a determiner.
      {"J’ai perdu un porte monnaie.", {"14-27 porte monnaie TDURequis_MotCompose → porte-monnaie"}},
      {"Le porte parole a parlé.", {"3-15 porte parole TDURequis_MotCompose → porte-parole"}},
      // An attribute after a copula needs no determiner; a preposition opening the run keeps it apart.
      {"Elle est devenue grand mère.", {"17-27 grand mère TDURequis_MotCompose → grand-mère"}},
      {"Il est porte parole du groupe.", {"7-19 porte parole TDURequis_MotCompose → porte-parole"}},
      {"Il est sans papiers.", {}},
      {"Il est grand temps.", {}},
      // The noun before is no apposition's head unless it lists the second
      // noun; the blank of a contraction is on its empty second token.
      {"Je mange le chou fleur.", {"12-22 chou fleur TDURequis_MotCompose → chou-fleur"}},
      {"Je mange du chou fleur.", {"12-22 chou fleur TDURequis_MotCompose → chou-fleur"}},
      {"Il parle au porte parole.", {"12-24 porte parole TDURequis_MotCompose → porte-parole"}},
      // Words apart that are meant so.
      {"Ma petite fille dort.", {}},
      {"Sa belle mère est venue.", {}},
      {"Il a le mot clé.", {}},
      {"J’ai vu un poisson chat.", {}},
      {"Il parle du mot clé.", {}},
      {"Il ferme la porte monnaie à la main.", {}},
      {"Je le porte demain.", {}},
      {"Elle porte monnaie et bijoux.", {}},
      {"Vous trouverez ci-joint le compte rendu de la réunion.", {}},
      {"Un aide soignant est venu.", {}},
      {"Ce grand homme est mort.", {}},
  });
}

// A locution of words apart typed with hyphens, which the dictionary has as
// no compound, is proposed with its blanks; the compounds that are words stay.
TEST(CorrigeComposesMalEcrits, LocutionTapeeAvecDesTraitsDUnion) {
  VerifieTrouvees({
      {"Tout-à-coup, il est parti.", {"0-11 Tout-à-coup Ortho_TDUDeTrop → Tout à coup"}},
      {"Il est tout-à-fait d’accord.", {"7-18 tout-à-fait Ortho_TDUDeTrop → tout à fait"}},
      {"Il part tout-de-suite.", {"8-21 tout-de-suite Ortho_TDUDeTrop → tout de suite"}},
      // A locution holding an apostrophe is looked up whole.
      {"Je reviens tout-à-l'heure.", {"11-25 tout-à-l'heure Ortho_TDUDeTrop → tout à l’heure"}},
      {"Il est tout-d'abord parti.", {"7-19 tout-d'abord Ortho_TDUDeTrop → tout d’abord"}},
      // Opening on an elision: its blanked form is a locution of the lexicon.
      {"Il est d'ores-et-déjà parti.", {"7-21 d'ores-et-déjà Ortho_TDUDeTrop → d’ores et déjà"}},
      {"Il est d'ores et déjà parti.", {}},
      {"Il viendra peut-être.", {}},
      {"C'est-à-dire qu'il part demain.", {}},
      {"Ils sont assis vis-à-vis.", {}},
      {"Dis-le-moi.", {}},
      {"Il habite au-dessus.", {}},
  });
}

}  // namespace

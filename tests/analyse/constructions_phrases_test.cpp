// Everyday constructions on the parse of real sentences: a fronted «lequel»
// as the object, the person told beside a «que» clause («nous vous informons
// que…»), the share «un N sur deux» and the stressed «lui-même» after a first
// name; a bare noun after «dès» or «à», «de long» after a measure, the
// dative pronoun of the causative «faire», the origin «de» + a proper noun
// or, after a verb of motion, a determined noun group; the «-même» pronoun
// that takes up the subject and the partitive «de la», «de l'».
// Each word hangs from the head and under the relation given.
#include <gtest/gtest.h>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

// A word of the sentence, the head it hangs from and the relation.
struct Cas {
  const char* phrase;
  const char* mot;
  const char* tete;
  std::uint16_t relation;
};

class ConstructionsPhrases : public essai::RacinesPhrases {
 protected:
  // Checks the case on the first kept analysis; the recovery stage of the parse.
  int VerifieLien(const Cas& k) {
    int etape = -1;
    SurRacine(
        k.phrase,
        [&k](SArbre* racine) {
          const Lien l = TrouveLien(racine, k.mot);
          EXPECT_EQ(TexteDe(l.tete), essai::ApostrophesDroites(k.tete)) << k.phrase << " : " << k.mot;
          EXPECT_EQ(l.relation, k.relation) << k.phrase << " : " << k.mot;
        },
        &etape);
    return etape;
  }
};

TEST_F(ConstructionsPhrases, MotSousSaTeteEtSaRelation) {
  const Cas cas[] = {
      // The interrogative «lequel» before the verb: its object, or its subject.
      {"Lequel préfères-tu ?", "Lequel", "préfères", 81},
      {"Laquelle veux-tu ?", "Laquelle", "veux", 81},
      {"Lequel as-tu pris ?", "Lequel", "pris", 81},
      {"Lequel est venu ?", "Lequel", "venu", 295},
      // The person told is the direct object, the «que» clause the «de» complement.
      {"Nous vous informons que la piscine sera fermée.", "vous", "informons", 81},
      {"Nous vous informons que la piscine sera fermée.", "fermée", "informons", 85},
      {"Il m'a informé que le train avait du retard.", "m’", "informé", 81},
      {"Il m'a informé que le train avait du retard.", "avait", "informé", 85},
      {"Je vous préviens que je serai en retard.", "serai", "préviens", 85},
      // «sur» + a bare number: the share of a whole, a complement of the noun.
      {"Un enfant sur deux mange à la cantine.", "enfant", "mange", 295},
      {"Un enfant sur deux mange à la cantine.", "deux", "enfant", 92},
      {"Trois fois sur quatre, il gagne.", "quatre", "fois", 92},
      // «lui-même» insists on the first name it follows, not a second object.
      {"Il parle à Paul lui-même.", "lui-même", "Paul", 150},
      // The dative pronoun of the causative «faire» is its indirect object,
      // beside the infinitive and the object they take together.
      {"Je vais lui faire parvenir le contrat.", "lui", "faire", 84},
      {"Je vais lui faire parvenir le contrat.", "contrat", "faire", 81},
      {"Je vous fais parvenir le contrat.", "vous", "fais", 84},
      {"Je vous fais parvenir le contrat.", "contrat", "fais", 81},
      {"Pouvez-vous me faire parvenir le dossier ?", "dossier", "faire", 81},
      {"Il leur fait lire ce livre.", "leur", "fait", 84},
  };
  for (const Cas& k : cas) VerifieLien(k);
}

// A bare noun after «dès» or «à» («dès réception», «à réception»), and
// «de long» after a measure: whole trees at the first stage, no recovery.
TEST_F(ConstructionsPhrases, NomNuEtDimensionSansRelance) {
  const Cas cas[] = {
      {"La commande sera expédiée dès réception du règlement.", "réception", "expédiée", 62},
      {"La commande sera expédiée dès réception du règlement.", "règlement", "réception", 92},
      {"Dès réception, nous vous rappellerons.", "réception", "rappellerons", 62},
      {"Il partira dès réception de votre lettre.", "réception", "partira", 62},
      {"Le paiement se fait à réception de la facture.", "réception", "fait", 63},
      {"Le colis mesure 40 cm de long.", "long", "cm", 92},
      {"La table mesure deux mètres de long.", "mètres", "mesure", 81},
      {"La table mesure deux mètres de long.", "long", "mètres", 92},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// «de» + a proper noun: the origin after «être» or «venir», whole at the first
// stage; after a verb of motion, «de» + a determined noun group too. After a
// noun it stays that noun's complement, after «parler» its object. A bare
// plural attribute after «ne … que» is whole too.
TEST_F(ConstructionsPhrases, OrigineSansRelance) {
  const Cas cas[] = {
      {"Il est de Paris.", "Paris", "est", 69},
      {"Je suis de Toulouse.", "Toulouse", "suis", 69},
      {"Il vient de Lyon.", "Lyon", "vient", 69},
      {"Elle revient de Marseille demain.", "Marseille", "revient", 69},
      {"Il sort de Paris.", "Paris", "sort", 69},
      {"Il sort de la maison.", "maison", "sort", 69},
      {"Elle vient de la gare.", "gare", "vient", 69},
      {"Il rentre de l'école.", "école", "rentre", 69},
      {"Il part de son bureau.", "bureau", "part", 69},
      {"Nous sommes sortis de la salle.", "salle", "sortis", 69},
      {"Il parle de la maison.", "maison", "parle", 85},
      {"Il mange le gâteau de Marie.", "Marie", "gâteau", 92},
      {"Il regarde la photo de Paris.", "Paris", "photo", 92},
      // A bare plural attribute of a singular subject after «ne … que».
      {"Ce n'est que mensonges.", "mensonges", "est", 50},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// A «-même» pronoun after the verb's complements takes up its subject, the
// polite «vous» in the singular too; «de la», «de l'» before a noun the
// lexicon does not class is a partitive, as «du» is: whole trees at the first
// stage.
TEST_F(ConstructionsPhrases, RepriseEnMemeEtPartitifSansRelance) {
  const Cas cas[] = {
      {"Il veut le faire lui-même.", "lui-même", "veut", 258},
      {"Il a construit la maison lui-même.", "lui-même", "construit", 258},
      {"Faites-le vous-même.", "vous-même", "Faites", 258},
      {"Vous le faites vous-même.", "vous-même", "faites", 258},
      {"Nous le ferons nous-même.", "nous-même", "ferons", 258},
      {"Ils veulent le faire eux-mêmes.", "eux-mêmes", "veulent", 258},
      {"Il faut de l'air.", "air", "faut", 297},
      {"Je veux de la peinture.", "peinture", "veux", 81},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// «quelqu'un» + preposition + «qui»: the relative hangs from the pronoun,
// whole at the first stage («quelqu'» is not split off as a determiner).
TEST_F(ConstructionsPhrases, QuelquUnEtRelativePrepositionnelleSansRelance) {
  const Cas cas[] = {
      {"C'est quelqu'un avec qui on peut parler.", "peut", "quelqu'un", 271},
      {"C'est quelqu'un à qui je parle.", "parle", "quelqu'un", 271},
      // A noun of both genders is taken for a person's.
      {"Voici le collègue avec qui je travaille.", "travaille", "collègue", 271},
      {"Les enfants à qui j'ai parlé étaient sages.", "parlé", "enfants", 271},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// A «que» clause that the verb governs, whole at the first stage: the
// attribute of «être», the real subject of «il se peut», «il arrive», the
// complement of «avoir» and its bare noun, or of a participle of feeling.
TEST_F(ConstructionsPhrases, PropositionEnQueDuVerbeSansRelance) {
  const Cas cas[] = {
      {"Le problème est que personne ne répond.", "répond", "est", 50},
      {"C'est que je suis fatigué.", "fatigué", "est", 50},
      {"Il se peut qu'il neige.", "neige", "peut", 297},
      {"Il arrive qu'il neige.", "neige", "arrive", 297},
      {"J'ai peur qu'il parte.", "parte", "ai", 85},
      // The participle of a verb of feeling after «être».
      {"Je suis désolé que tu sois malade.", "sois", "désolé", 85},
      {"Je suis ravi que tu viennes.", "viennes", "ravi", 85},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// The subjunctive «que» clause of an adjective of necessity, possibility or
// feeling hangs under it, that of «être» + «temps», «dommage» under the verb,
// at the first stage.
TEST_F(ConstructionsPhrases, CompletiveDeLAdjectifSansRelance) {
  const Cas cas[] = {
      {"Il est important que les parents soient informés.", "informés", "important", 261},
      {"Je suis content que tu sois là.", "sois", "content", 261},
      {"Il est possible qu'il pleuve demain.", "pleuve", "possible", 261},
      // After «être» and a bare noun of the list, the clause is the verb's.
      {"Il est temps qu'il parte.", "parte", "est", 62},
      {"C'est dommage qu'il parte.", "parte", "est", 62},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// Two bare titles of address open a letter: the salutation stands apart from
// the clause, whole at the first stage.
TEST_F(ConstructionsPhrases, SalutationDeLettreSansRelance) {
  const Cas cas[] = {
      {"Madame, Monsieur, je vous écris au sujet de ma commande.", "Monsieur", "Madame", 43},
      {"Madame, Monsieur, je vous écris au sujet de ma commande.", "Madame", "écris", 43},
      {"Madame, Monsieur, je me permets de vous écrire au sujet de ma commande.", "Madame", "permets", 43},
      {"Monsieur, Madame, je vous écris.", "Madame", "Monsieur", 43},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// A bare language noun object of «parler», and the «rien» of a modal's
// infinitive before its participle, at the first stage; a single letter is
// no language.
TEST_F(ConstructionsPhrases, ObjetNuOuAvanceSansRelance) {
  const Cas cas[] = {
      {"Il parle français.", "français", "parle", 81},
      {"Elle parle anglais couramment.", "anglais", "parle", 81},
      {"Nous n'avons rien pu faire.", "rien", "pu", 81},
      {"Il n'a rien voulu dire.", "rien", "voulu", 81},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
  SurRacine("Je parle a les enfants.", [](SArbre* racine) { EXPECT_NE(TrouveLien(racine, "a").relation, 81); });
}

// A capitalised common noun or verb inside the sentence names a label or a
// pet: a proper noun, whole at the first stage.
TEST_F(ConstructionsPhrases, EtiquetteEnMajusculeSansRelance) {
  const Cas cas[] = {
      {"Mon chat s'appelle simplement Minou.", "Minou", "appelle", 81},
      {"Cliquez sur Fichier puis sur Enregistrer.", "Enregistrer", "Cliquez", 62},
      {"Dans le menu Outils, choisissez Options.", "Options", "choisissez", 81},
      {"Cochez la case Ignorer.", "Ignorer", "case", 209},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// A menu line: a bare dish and, after «et», the group of its «son», «sa»,
// «ses» that ends the line coordinate at full weight, at the first stage.
TEST_F(ConstructionsPhrases, PlatEtSonAccompagnementSansRelance) {
  const Cas cas[] = {
      {"Saumon et ses légumes.", "Saumon", "légumes", 2},
      {"Magret de canard et sa sauce au miel", "Magret", "sauce", 2},
      {"Café gourmand et ses trois mignardises.", "Café", "mignardises", 2},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// A participle or adjective of state after a verb of motion, renting or
// selling is the subject's detached epithet, at the first stage.
TEST_F(ConstructionsPhrases, EpitheteDEtatDuSujetSansRelance) {
  const Cas cas[] = {
      {"Le colis est arrivé intact.", "intact", "arrivé", 152},
      {"Le colis est arrivé abîmé et incomplet.", "incomplet", "arrivé", 152},
      {"Le studio est loué meublé.", "meublé", "loué", 152},
      {"Mon fils est rentré malade.", "malade", "rentré", 152},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// An adverb in «-ment» closing an attribute before «et» is that member's
// own; the coordinated attributes parse at the first stage.
TEST_F(ConstructionsPhrases, AttributEtSonAdverbeCoordonnesSansRelance) {
  const Cas cas[] = {
      {"Je suis disponible immédiatement et prêt à me déplacer.", "immédiatement", "disponible", 90},
      {"Elle est disponible rapidement et motivée.", "rapidement", "disponible", 90},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// «plus» after «avoir» before the comparative «que» is the comparison, not
// «plu» typed wrong: the comparison parses at the first stage.
TEST_F(ConstructionsPhrases, ComparaisonApresAvoirSansRelance) {
  const Cas cas[] = {
      {"Elle a plus de temps que nous.", "que", "a", 265},
      {"Il a plus de livres que moi.", "plus", "a", 65},
      {"Il a plus faim que moi.", "que", "a", 265},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

// «être à» + an infinitive is the verb's complement at the first stage.
TEST_F(ConstructionsPhrases, EtreAInfinitifSansRelance) {
  const Cas cas[] = {
      {"La demande est à adresser au service de l'état civil.", "adresser", "est", 62},
      {"Les gélules sont à prendre au cours des repas.", "prendre", "sont", 62},
      {"La vue est à couper le souffle.", "couper", "est", 62},
      {"Les déchets verts sont à déposer à la déchetterie.", "déposer", "sont", 62},
  };
  for (const Cas& k : cas) EXPECT_EQ(VerifieLien(k), 0) << k.phrase;
}

}  // namespace

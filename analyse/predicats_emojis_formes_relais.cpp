// Emoji and text-form predicates of a node.

#include <string_view>

#include "analyse/sarbre.h"
#include "mots/mot.h"

bool SArbre::CommenceParEmojiNegatif() {
  if (!mot) return false;
  const std::u16string_view texte = mot->DonneChaineTexte().Vue();
  // Angry, devilish, clown, confounded, pouting, expressionless, vomiting,
  // cursing, eye-rolling and triumph faces, goblin, kitchen knife, face-palm,
  // middle finger, pile of poo, skull, skull and crossbones, frowning face,
  // thumbs down, tired, upside-down and unamused faces, pistol, weary face.
  static const char16_t* const kEmojisNegatifs[] = {
      u"\U0001F620",
      u"\U0001F47F",
      u"\U0001F921",
      u"\U0001F616",
      u"\U0001F621",
      u"\U0001F611",
      u"\U0001F92E",
      u"\U0001F92C",
      u"\U0001F644",
      u"\U0001F624",
      u"\U0001F47A",
      u"\U0001F52A",
      u"\U0001F926\u200D\u2642\uFE0F",
      u"\U0001F926\U0001F3FB\u200D\u2642\uFE0F",
      u"\U0001F926\U0001F3FC\u200D\u2642\uFE0F",
      u"\U0001F926\U0001F3FD\u200D\u2642\uFE0F",
      u"\U0001F926\U0001F3FE\u200D\u2642\uFE0F",
      u"\U0001F926\U0001F3FF\u200D\u2642\uFE0F",
      u"\U0001F595",
      u"\U0001F595\U0001F3FB",
      u"\U0001F595\U0001F3FC",
      u"\U0001F595\U0001F3FD",
      u"\U0001F595\U0001F3FE",
      u"\U0001F595\U0001F3FF",
      u"\U0001F926",
      u"\U0001F926\U0001F3FB",
      u"\U0001F926\U0001F3FC",
      u"\U0001F926\U0001F3FD",
      u"\U0001F926\U0001F3FE",
      u"\U0001F926\U0001F3FF",
      u"\U0001F4A9",
      u"\U0001F480",
      u"\u2620\uFE0F",
      u"\U0001F641",
      u"\U0001F44E",
      u"\U0001F44E\U0001F3FB",
      u"\U0001F44E\U0001F3FC",
      u"\U0001F44E\U0001F3FD",
      u"\U0001F44E\U0001F3FE",
      u"\U0001F44E\U0001F3FF",
      u"\U0001F62B",
      u"\U0001F643",
      u"\U0001F612",
      u"\U0001F52B",
      u"\U0001F629",
      u"\U0001F926\u200D\u2640\uFE0F",
      u"\U0001F926\U0001F3FB\u200D\u2640\uFE0F",
      u"\U0001F926\U0001F3FC\u200D\u2640\uFE0F",
      u"\U0001F926\U0001F3FD\u200D\u2640\uFE0F",
      u"\U0001F926\U0001F3FE\u200D\u2640\uFE0F",
      u"\U0001F926\U0001F3FF\u200D\u2640\uFE0F",
  };
  for (const char16_t* e : kEmojisNegatifs)
    if (texte.starts_with(e)) return true;
  const std::size_t n = texte.size();
  if (n >= 2 && (texte[0] == u':' || texte[0] == u';')) return texte[n - 1] == u'(';
  if (n >= 3 && texte[0] == u'>' && (texte[1] == u':' || texte[1] == u';')) return texte[n - 1] == u'(';
  return false;
}

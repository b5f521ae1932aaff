// A link to an outside document: a web address or a stored file.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/Types.h"

enum TypeNatureLienExterne : Byte
{
  DJ_URL,
  DJ_Fichier
};
XI_DECRIRE_ENUMERATION(TypeNatureLienExterne, u"DJ_URL", u"DJ_Fichier")

struct TypeLienExterne
{
  TypeNatureLienExterne NatureDocument = DJ_Fichier;
  // The label shown.
  String LibellePublie;
  // The address or the path.
  String AdressePhysique;
  // The stored file; 0 for none.
  Cardinal NumeroFichierExterne = 0;

  // A file link without file.
  void Initialiser();
  Boolean EstUneURL() const { return NatureDocument == DJ_URL; }
  Boolean EstUnFichier() const { return NatureDocument == DJ_Fichier; }
};

// The exchanged form: the file by its ident.
struct TypeNetLienExterne
{
  Word NatureDocument = DJ_Fichier;
  String LibellePublie;
  String AdressePhysique;
  Cardinal IdentFichierExterne = 0;
};

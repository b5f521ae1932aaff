// Small serialisable classes for the binary formatters' tests and fuzz
// target: a point, and a node that nests a child, an embedded stream and
// typed values, so that reading an object goes through every kind.
#pragma once

#include "foundation/serialisation/FluxSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"

#include <vector>

enum class TypeCouleurEssai : Byte
{
  Rouge,
  Vert,
  Bleu
};

inline constexpr TTypeInfo InfoTypeCouleurEssai = InfoTypeEnumeration<TypeCouleurEssai>("TypeCouleurEssai", 0, 2);
inline constexpr TTypeInfo InfoTypeEnsembleCouleursEssai = InfoTypeEnsemble("TypeEnsembleCouleursEssai",
                                                                            &InfoTypeCouleurEssai);
inline constexpr TTypeInfo InfoTypeTableauChainesEssai = InfoTypeTableauDynamique<std::vector<String>>(
  "TArrayOfString", TypeInfo<String>());

class TEssaiPoint : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TEssaiPoint, TObjetSerialisable)

  explicit TEssaiPoint(Boolean libererSurZero = false) : TObjetSerialisable(libererSurZero) { ++Vivants; }
  ~TEssaiPoint() override { --Vivants; }

  void Serialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Serialiser(f, format);
    f->EcrireInteger(X);
    f->EcrireString(Nom);
  }
  void Deserialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Deserialiser(f, format);
    f->LireInteger(X);
    f->LireString(Nom);
  }

  // Instances alive, so that a lost or doubly freed one shows.
  static inline int Vivants = 0;

  Integer X = 0;
  String Nom;
};

class TEssaiNoeud : public TEssaiPoint
{
  XI_DECLARER_CLASSE_SERIALISABLE(TEssaiNoeud, TEssaiPoint)

  explicit TEssaiNoeud(Boolean libererSurZero = false) : TEssaiPoint(libererSurZero) {}
  ~TEssaiNoeud() override
  {
    LibererObjet(Enfant);
    Liberer(Annexe);
  }

  void Serialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Serialiser(f, format);
    f->EcrireDouble(Poids);
    f->EcrireExtended(Precis);
    f->EcrireGUID(Guid);
    f->EcrireTClass(Classe);
    f->EcrireValeur(&Couleur, &InfoTypeCouleurEssai);
    f->EcrireValeur(&Couleurs, &InfoTypeEnsembleCouleursEssai);
    f->OuvrirBlocEcriture(u"Etiquettes");
    f->EcrireValeur(&Etiquettes, &InfoTypeTableauChainesEssai);
    f->FermerBlocEcriture();
    f->EcrireInstance(Annexe, format);
    f->EcrireInstance(Enfant, format);
  }
  void Deserialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Deserialiser(f, format);
    f->LireDouble(Poids);
    f->LireExtended(Precis);
    f->LireGUID(Guid);
    f->LireTClass(Classe);
    f->LireValeur(&Couleur, &InfoTypeCouleurEssai);
    f->LireValeur(&Couleurs, &InfoTypeEnsembleCouleursEssai);
    f->OuvrirBlocLecture(u"Etiquettes");
    f->LireValeur(&Etiquettes, &InfoTypeTableauChainesEssai);
    f->FermerBlocLecture();
    Annexe = Adopter<TFluxSerialisable>(f->LireInstance(format));
    Enfant = Adopter<TEssaiPoint>(f->LireInstance(format));
  }

  Double Poids = 0;
  Double Precis = 0;
  TGUID Guid;
  TClass Classe = nullptr;
  TypeCouleurEssai Couleur = TypeCouleurEssai::Rouge;
  Byte Couleurs = 0; // the set's one-byte image
  std::vector<String> Etiquettes;
  TFluxSerialisable* Annexe = nullptr; // owned
  TEssaiPoint* Enfant = nullptr;       // owned

private:
  // An object read where a T is expected, kept; one of another class is an
  // error, freed before it is reported.
  template <class T>
  static T* Adopter(TObject* lu)
  {
    auto* objet = dynamic_cast<T*>(lu);
    if (lu && !objet)
    {
      const String nom = lu->ClassName();
      if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(lu))
        LibererObjet(interfacable);
      else
        Liberer(lu);
      throw Exception(u"Objet inattendu : " + nom);
    }
    return objet;
  }
};

inline void DeclarerClassesEssai()
{
  InitialiserSerialisation();
  TEssaiPoint::DeclarerMetaInfoClasse();
  TEssaiNoeud::DeclarerMetaInfoClasse();
}

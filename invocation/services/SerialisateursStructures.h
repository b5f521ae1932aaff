// The serialisers of structured values: records (one description per
// field) and arrays (one description of their elements).
#pragma once

#include "invocation/services/InfoServiceInvocable.h"

XI_DECLARER_RS(RS_TailleElementsIncorrecte, u"Taille d'élément incorrecte dans la description d'un tableau");
XI_DECLARER_RS(RS_TableauOuvertSansConteneur_S,
               u"Le tableau ouvert \"%s\" ne peut être lu que dans le conteneur d'un paramètre");
XI_DECLARER_RS(RS_TableauTropGrand_D, u"Tableau trop grand pour être transmis (%0:d éléments)");

// A record: its size as the other side counts it, and its fields in
// declaration order.
class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSJustePourTailleMemoire
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)

  explicit TSerialisateurParametreRecord(Boolean ALibererSurZero = true);

  // A field: its name, its C++ offset and its serialiser. The offsets and
  // the size on the other side follow from the fields' sizes there, each
  // aligned on its own size (at most 8). For a value that travels as an
  // image (TypeOperationsValeur::Image), the fields are the image's.
  struct TypeChamp
  {
    String Nom;
    std::size_t DecalageLocal;
    Intf<ISerialisateurParametre> Serialisateur;
  };
  static Intf<ISerialisateurParametre> CreerAvec(const TypeOperationsValeur* AOperations,
                                                 const std::vector<TypeChamp>& AChamps);

  Integer TailleMemoire() override { return FTaille; }
  void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) override;
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  void LireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur) override;
  Boolean AvecAutresParametres() override;

  void GetListeInfoParametreDeNom(StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) override
  {
    FInfoChamps.GetListeInfoParametreDeNom(ANom, AListe);
  }

  // Taille, then the fields; only Taille under TFSJustePourTailleMemoire.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTailleMemoire(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTailleMemoire(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

  const TypeListeInfoParametresServiceInvocable& InfoChamps() const { return FInfoChamps; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  Integer FTaille = 0;
  TypeListeInfoParametresServiceInvocable FInfoChamps{true};

private:
  // The value travels as a record of another C++ type (its image).
  Boolean ParImage() const { return FOperations && FOperations->Image; }
};

// The arrays: one description of their elements, named "Elements".
class TSerialisateurParametreTableau : public TSerialisateurParametre, public virtual ISerialisateurAvecSousParametres
{
  XI_DECLARER_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)

  explicit TSerialisateurParametreTableau(Boolean ALibererSurZero = true);

  void SetSerialisateurElements(const Intf<ISerialisateurParametre>& ASerialisateur);
  TInfoParametreServiceInvocable* Elements() const { return FElements.get(); }

  void LireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur) override;
  Boolean AvecAutresParametres() override;
  void GetListeInfoParametreDeNom(StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) override;

  // The element description.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
  // The C++ size of one element.
  std::size_t TailleElementLocale();
  // The element serialiser when the elements' memory is their image on the
  // wire (a block of simple values); nil otherwise.
  TSerialisateurParametreRaw* ElementsEnBloc() const;
  // ANombre contiguous elements from APremier: in one block when they
  // allow it, else one by one. The read checks the bytes left first.
  void EcrireElements(const void* APremier, std::size_t APas, std::size_t ANombre, IFormatter& AFormateur,
                      Boolean ASurPlace, TConteneurParametre* AConteneur);
  void LireElements(void* APremier, std::size_t APas, std::size_t ANombre, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur);
  // Raises "Erreur de lecture du flux" unless ANombre elements can be in
  // the bytes left.
  void VerifierNombreLu(Int64 ANombre, IFormatter& AFormateur);

  Possede<TInfoParametreServiceInvocable> FElements;
};

// A std::vector: the count, then each element. A count read is checked
// against the bytes left in the stream (each element takes at least its
// smallest size there) before anything is allocated.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

  explicit TSerialisateurParametreTableauDynamique(Boolean ALibererSurZero = true)
    : TSerialisateurParametreTableau(ALibererSurZero)
  {
  }
  static Intf<ISerialisateurParametre> CreerAvec(const TypeOperationsValeur* AOperations,
                                                 const Intf<ISerialisateurParametre>& AElements);

  Integer TailleMemoire() override { return 4; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;
};

// An open array, TTableauOuvert<E> (a read-only view, so an input only):
// the highest index (-1 when empty), then each element. The elements read
// are kept by the parameter's container, which the view shows.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

  explicit TSerialisateurParametreTableauOuvert(Boolean ALibererSurZero = true)
    : TSerialisateurParametreTableau(ALibererSurZero)
  {
  }
  static Intf<ISerialisateurParametre> CreerAvec(const TypeOperationsValeur* AOperations,
                                                 const Intf<ISerialisateurParametre>& AElements);

  // The pair (address of the first element, highest index).
  Integer TailleMemoire() override { return 8; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  // Only into a container, which keeps the elements.
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override
  {
    LireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
  }
};

// A std::array: each element in order, no count.
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

  explicit TSerialisateurParametreTableauTailleFixe(Boolean ALibererSurZero = true)
    : TSerialisateurParametreTableau(ALibererSurZero)
  {
  }
  static Intf<ISerialisateurParametre> CreerAvec(const TypeOperationsValeur* AOperations,
                                                 const Intf<ISerialisateurParametre>& AElements,
                                                 Integer ANombreElements);

  Integer TailleMemoire() override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) override;
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

  // The element description, then NombreElements.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  Integer FNombreElements = 0;
};

// The bytes left to read in the formatter's stream.
Int64 OctetsRestants(IFormatter& AFormateur);
// The least number of bytes one value of that serialiser takes in a stream
// (at least 1).
Integer TailleMinimaleSurFlux(ISerialisateurParametre& ASerialisateur);

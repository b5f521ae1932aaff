#include "foundation/typed/TableauxTypes.h"

#include "foundation/runtime/Format.h"

#include <vector>

// Keeps a comparison parameter read from a formatter alive for as long as an
// array uses it: a counted parameter through a reference, an owned one
// until it is freed with the last holder.
struct TDetenteurParamComparaison
{
  Intf<IInterface> Reference;
  TObjetInterfacable* Possede = nullptr;

  TDetenteurParamComparaison() = default;
  TDetenteurParamComparaison(const TDetenteurParamComparaison&) = delete;
  TDetenteurParamComparaison& operator=(const TDetenteurParamComparaison&) = delete;
  ~TDetenteurParamComparaison()
  {
    Reference.Vider();
    if (Possede)
      LibererObjet(Possede);
  }
};

// --- TCustomArray ---

TCustomArray::TCustomArray(Integer AIncrement) : TObjetSerialisable(false), FIncrementTaille(AIncrement)
{
}

TCustomArray::~TCustomArray() = default;

void TCustomArray::Assign(TCustomArray* ASource)
{
  if (ASource == this)
    return;
  if (!ASource)
    LeverTypeElementsIncorrect();
  Vider();
  FIncrementTaille = ASource->FIncrementTaille;
  FLibererElements = ASource->FLibererElements;
  FTrie = ASource->FTrie;
  FModeComparaison = ASource->FModeComparaison;
  DefinirParamComparaison(ASource->FParamComparaison, ASource->FDetenteurParam);
  FToujoursTrie = ASource->FToujoursTrie;
  FDoublonsAutorises = ASource->FDoublonsAutorises;
  FTraceActive = ASource->FTraceActive;
}

Possede<TCustomArray> TCustomArray::Cloner()
{
  Possede<TCustomArray> copie(ClasseArray().Constructeur(0, 100));
  copie->Assign(this);
  return copie;
}

void TCustomArray::SetModeComparaison(Integer AMode)
{
  if (AMode == FModeComparaison)
    return;
  if (FToujoursTrie)
    Trier(AMode, FParamComparaison);
  else
  {
    FModeComparaison = AMode;
    FTrie = false;
  }
}

void TCustomArray::SetToujoursTrie(Boolean AValeur)
{
  if (AValeur == FToujoursTrie)
    return;
  if (AValeur)
    Trier(FModeComparaison, FParamComparaison);
  else
    FDoublonsAutorises = true;
  FToujoursTrie = AValeur;
}

void TCustomArray::SetAvecDoublons(Boolean AValeur)
{
  if (AValeur == FDoublonsAutorises)
    return;
  if (AValeur)
  {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

Boolean TCustomArray::ContientDoublons(Integer AMode, TObject* AParam)
{
  const Boolean selonOrdre = FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  if (!FDoublonsAutorises && selonOrdre)
    return false;
  const Integer n = GetNombreElements();
  for (Integer i = 0; i + 1 < n; ++i)
  {
    // Sorted, equal elements are neighbours.
    const Integer fin = selonOrdre ? i + 2 : n;
    for (Integer j = i + 1; j < fin; ++j)
      if (ComparerElements(i, j, AMode, AParam) == 0)
        return true;
  }
  return false;
}

void TCustomArray::Trier(Integer AMode, TObject* AParam)
{
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison)
    return;
  FModeComparaison = AMode;
  DefinirParamComparaison(AParam);
  FTrie = false;
  TriRapide(0, GetNombreElements() - 1);
  FTrie = true;
}

void TCustomArray::TriRapide(Integer ALo, Integer AHi)
{
  struct TPlage
  {
    Integer Lo;
    Integer Hi;
  };
  std::vector<TPlage> aTrier{{ALo, AHi}};
  while (!aTrier.empty())
  {
    const TPlage plage = aTrier.back();
    aTrier.pop_back();
    const Integer lo = plage.Lo;
    const Integer hi = plage.Hi;
    if (lo >= hi)
      continue;
    // The middle element becomes the pivot, at lo.
    Echanger(lo, lo + (hi - lo) / 2);
    Integer f = lo;
    Boolean interrompu = false;
    for (Integer e = lo + 1; e <= hi; ++e)
    {
      const TypeResultatComparaison r = ComparerElements(e, lo, FModeComparaison, FParamComparaison);
      if (r <= -2 || r >= 2)
      {
        // This part stays as it is: no pivot placement, no further split.
        interrompu = true;
        break;
      }
      if (r < 0)
      {
        ++f;
        Echanger(e, f);
      }
      else if (r == 0)
        FDoublonsAutorises = true;
    }
    if (interrompu)
      continue;
    Echanger(lo, f);
    // The right part waits under the left one, which is sorted first.
    aTrier.push_back({f + 1, hi});
    aTrier.push_back({lo, f - 1});
  }
}

void TCustomArray::Vider()
{
  const Integer n = GetNombreElements();
  for (Integer i = 0; i < n; ++i)
    LibererElement(i);
  SetNombreElements(0);
}

void TCustomArray::Compacter()
{
  SetTaille(GetNombreElements());
}

void TCustomArray::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(GetTaille());
  AFormateur->EcrireInteger(FIncrementTaille);
  AFormateur->EcrireBool(FLibererElements);
  AFormateur->EcrireBool(FTrie);
  AFormateur->EcrireInteger(FModeComparaison);
  AFormateur->EcrireInstance(FParamComparaison, AFormat);
  AFormateur->EcrireBool(FToujoursTrie);
  AFormateur->EcrireBool(FDoublonsAutorises);
  AFormateur->EcrireBool(FTraceActive);
  const Integer n = GetNombreElements();
  AFormateur->EcrireInteger(n);
  for (Integer i = 0; i < n; ++i)
    SerialiserElement(i, AFormateur, AFormat);
}

namespace {
// Spare slots a read array may reserve beyond the elements it holds.
constexpr Int64 cReserveLueMaximale = 65536;
} // namespace

void TCustomArray::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Vider();
  inherited::Deserialiser(AFormateur, AFormat);
  Integer taille = 0;
  AFormateur->LireInteger(taille);
  Integer increment = FIncrementTaille;
  AFormateur->LireInteger(increment);
  Boolean liberer = FLibererElements;
  AFormateur->LireBool(liberer);
  Boolean trie = FTrie;
  AFormateur->LireBool(trie);
  Integer mode = FModeComparaison;
  AFormateur->LireInteger(mode);
  // Read whatever its kind: a counted parameter could not come back as a
  // bare instance. The holder keeps it alive while an array uses it.
  auto detenteur = std::make_shared<TDetenteurParamComparaison>();
  detenteur->Reference = AFormateur->LireObjet(AFormat);
  auto* param = dynamic_cast<TObject*>(detenteur->Reference.Get());
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(param); interfacable && !interfacable->LibererSurZero())
    detenteur->Possede = interfacable;
  Boolean toujoursTrie = FToujoursTrie;
  AFormateur->LireBool(toujoursTrie);
  Boolean doublons = FDoublonsAutorises;
  AFormateur->LireBool(doublons);
  Boolean traceActive = FTraceActive;
  AFormateur->LireBool(traceActive);
  // A count the bytes left cannot hold is a read failure, not a loop over
  // absent elements.
  Integer n = 0;
  if (LireNombreElements(AFormateur, n) < 0)
    return;
  if (taille < 0 || n < 0 || n > taille)
    throw EReadError(Format(RS_TableauIncoherent_D_D, {n, taille}));

  // The elements read are new: until the read succeeds, this array is their
  // only holder and frees them if it fails.
  const Boolean libererAvant = FLibererElements;
  FLibererElements = true;
  try
  {
    for (Integer i = 0; i < n; ++i)
    {
      // Storage grows only as elements are actually read, so that a false
      // count cannot make a large allocation.
      if (i == GetTaille())
        SetTaille(static_cast<Integer>(std::min<Int64>(taille, std::max<Int64>(Int64(i) * 2, Int64(i) + 100))));
      SetNombreElements(i + 1);
      DeserialiserElement(i, AFormateur, AFormat);
    }
  }
  catch (...)
  {
    Vider();
    FLibererElements = libererAvant;
    throw;
  }
  // The stored capacity beyond the elements is only a reservation: a garbled
  // one must not make a large allocation, so the spare room is bounded.
  SetTaille(static_cast<Integer>(std::min<Int64>(taille, Int64(n) + cReserveLueMaximale)));
  FIncrementTaille = increment;
  FLibererElements = liberer;
  FTrie = trie;
  FModeComparaison = mode;
  DefinirParamComparaison(param, param ? std::move(detenteur) : nullptr);
  FToujoursTrie = toujoursTrie;
  FDoublonsAutorises = doublons;
  FTraceActive = traceActive;
}

String TCustomArray::TracerAttributs(TCustomTraceur* ATraceur)
{
  if (!FTraceActive)
    return {};
  if (!ATraceur)
    ATraceur = TraceurParDefaut();
  auto booleen = [](Boolean b) { return String(b ? u"1" : u"0"); };
  String r = ATraceur->TracerAttribut(u"NombreElements", IntToStr(GetNombreElements()));
  r += ATraceur->TracerAttribut(u"Taille", IntToStr(GetTaille()));
  r += ATraceur->TracerAttribut(u"IncrementTaille", IntToStr(FIncrementTaille));
  r += ATraceur->TracerAttribut(u"LibererElements", booleen(FLibererElements));
  r += ATraceur->TracerAttribut(u"Trie", booleen(FTrie));
  r += ATraceur->TracerAttribut(u"ModeComparaison", IntToStr(FModeComparaison));
  r += ATraceur->TracerAttribut(u"ToujoursTrie", booleen(FToujoursTrie));
  r += ATraceur->TracerAttribut(u"DoublonsAutorises", booleen(FDoublonsAutorises));
  return r;
}

String TCustomArray::TracerElements(Boolean AComplet, TCustomTraceur* ATraceur)
{
  if (!FTraceActive)
    return {};
  if (!ATraceur)
    ATraceur = TraceurParDefaut();
  String r = ATraceur->TracerDebutParagraphe(u"ParamComparaison", u"ParamComparaison");
  r += TMethodesObject::Tracer(FParamComparaison, AComplet, ATraceur);
  r += ATraceur->TracerFinParagraphe(u"ParamComparaison");
  r += ATraceur->TracerDebutParagraphe(u"Elements", u"Elements");
  const Integer n = GetNombreElements();
  for (Integer i = 0; i < n; ++i)
  {
    r += ATraceur->TracerDebutParagraphe(u"Element", IntToStr(i));
    r += TracerElement(i, AComplet, ATraceur);
    r += ATraceur->TracerFinParagraphe(u"Element");
  }
  r += ATraceur->TracerFinParagraphe(u"Elements");
  return r;
}

String TCustomArray::Tracer(Boolean AComplet, TCustomTraceur* ATraceur)
{
  if (!FTraceActive)
    return {};
  if (!ATraceur)
    ATraceur = TraceurParDefaut();
  String r = ATraceur->TracerDebutParagraphe(u"Tableau", ClassName());
  r += TracerAttributs(ATraceur);
  r += TracerElements(AComplet, ATraceur);
  r += ATraceur->TracerFinParagraphe(u"Tableau");
  return r;
}

String TCustomArray::TraceDebug()
{
  return Tracer(false, nullptr);
}

Intf<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasseArray(const TypeClasseArray& AClasse)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(AClasse.Classe);
  if (!classe)
    return {};
  Intf<IInterfaceExtensible> extensible(classe);
  if (AClasse.Constructeur && !classe.Query<IInstanciateurArray>())
  {
    extensible->AjouterExtension(IInstanciateur::IID, Intf<IAvecConteneur>(::Creer<TInstanciateurArray>(AClasse)));
    extensible->AjouterExtension(IInstanciateurArray::IID, Intf<IAvecConteneur>(::Creer<TInstanciateurArray>(AClasse)));
  }
  TAvecMetaInfoTypeElements::Lier(classe, AClasse.DeclarerMetaInfoTypeElements);
  return classe;
}

Intf<IMetaInfoClasse> TCustomArray::GetMetaInfoClasse()
{
  const TypeClasseArray classe = ClasseArray();
  // A descendant that did not declare itself as an array class would be
  // recreated as its parent: it gets no factory.
  if (classe.Classe != ClassType())
    return inherited::GetMetaInfoClasse();
  return DeclarerMetaInfoClasseArray(classe);
}

Boolean TCustomArray::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ITracable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TCustomArray::LeverTypeElementsIncorrect()
{
  throw EInvalidCast(RS_TranstypageIncorrect);
}

void TCustomArray::DefinirParamComparaison(TObject* AParam, std::shared_ptr<TDetenteurParamComparaison> ADetenteur)
{
  FParamComparaison = AParam;
  if (ADetenteur)
    FDetenteurParam = std::move(ADetenteur);
  else if (FDetenteurParam && dynamic_cast<TObject*>(FDetenteurParam->Reference.Get()) != AParam)
    FDetenteurParam.reset();
}

// --- TArrayOfNumero ---

TArrayOfNumero::TArrayOfNumero(Boolean ADoublonsAutorises, Boolean AToujoursTrie) : TArrayOfCardinal(0, 100)
{
  SetAvecDoublons(ADoublonsAutorises);
  SetToujoursTrie(AToujoursTrie);
}

// --- TInstanciateurArray ---

TInstanciateurArray::TInstanciateurArray(const TypeClasseArray& AClasse)
  : TCustomInstanciateur(AClasse.Classe), FConstructeur(AClasse.Constructeur)
{
}

TObject* TInstanciateurArray::Instancier()
{
  return Creer(0, 100);
}

TCustomArray* TInstanciateurArray::Creer(Integer ATaille, Integer AIncrement)
{
  return FConstructeur ? FConstructeur(ATaille, AIncrement) : nullptr;
}

Boolean TInstanciateurArray::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInstanciateurArray>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Instances and initialisation ---

template class TArrayClasse<String, TMethodesString, TParametreString>;
template class TArrayClasse<Cardinal, TMethodesCardinal, TParametreCardinal>;
template class TArrayClasse<Integer, TMethodesInteger, TParametreInteger>;
template class TArrayClasse<TObject*, TMethodesObject, TParametreObject>;
template class TArrayClasse<Boolean, TMethodesBooleen, TParametreBooleen>;
template class TArrayClasse<Intf<IInterface>, TMethodesInterface, TParametreInterface>;
template class TArrayClasse<TypeDuree, TMethodesDuree, TParametreDuree>;
template class TArrayClasse<Int64, TMethodesInt64, TParametreInt64>;
template class TArrayClasse<Double, TMethodesReal, TParametreReal>;
template class TArrayClasse<Single, TMethodesSingle, TParametreSingle>;
template class TArrayClasse<TDateTime, TMethodesDateTime, TParametreDateTime>;

void InitialiserTableauxTypes()
{
  TArrayOfNumero::DeclarerMetaInfoClasse();
  TArrayOfString::DeclarerMetaInfoClasse();
  TArrayOfCardinal::DeclarerMetaInfoClasse();
  TArrayOfInteger::DeclarerMetaInfoClasse();
  TArrayOfObject::DeclarerMetaInfoClasse();
  TArrayOfBooleen::DeclarerMetaInfoClasse();
  TArrayOfInterface::DeclarerMetaInfoClasse();
  TArrayOfDuree::DeclarerMetaInfoClasse();
  TArrayOfInt64::DeclarerMetaInfoClasse();
  TArrayOfReal::DeclarerMetaInfoClasse();
  TArrayOfSingle::DeclarerMetaInfoClasse();
  TArrayOfDateTime::DeclarerMetaInfoClasse();
}

// Publish/subscribe events. An event is a path of text segments; a
// subscriber registers a method on a path and hears every event whose path
// begins with it, along with the segments below its subscription point.
// Subtrees can be switched off with a nesting count, which is how displays
// are frozen during bulk changes. Main thread only: nothing locks.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Type_PublishSubscribeStd.h"
#include "foundation/runtime/Types.h"

#include <span>
#include <vector>

class TPublisher;

// A method of an object, called with the publisher, the segments of the
// event below the subscription point and the notifier's argument (untyped,
// by reference). Two callbacks are the same subscriber when both their code
// and their object are equal, which is how a subscriber unsubscribes.
struct TypeCallbackNotification
{
  using TypeCode = void (*)(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg);

  TypeCode Code = nullptr;
  void* Objet = nullptr;

  template <class M>
  struct TClasseMethode;
  template <class C>
  struct TClasseMethode<void (C::*)(TPublisher*, std::span<const String>, void*)>
  {
    using Type = C;
  };

  // The callback calling AMethode on AObjet. The object is stored as the
  // method's own class, so the same pair always compares equal however the
  // caller's pointer is typed.
  template <auto AMethode>
  static TypeCallbackNotification Methode(typename TClasseMethode<decltype(AMethode)>::Type* AObjet)
  {
    using C = typename TClasseMethode<decltype(AMethode)>::Type;
    return {&Appeler<C, AMethode>, static_cast<void*>(AObjet)};
  }

  void operator()(TPublisher* ASender, std::span<const String> AEvenement, void* AArg) const
  {
    Code(Objet, ASender, AEvenement, AArg);
  }

  friend bool operator==(const TypeCallbackNotification&, const TypeCallbackNotification&) = default;

private:
  template <class C, auto AMethode>
  static void Appeler(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg)
  {
    (static_cast<C*>(AObjet)->*AMethode)(ASender, AEvenement, AArg);
  }
};

// One node of the event tree: one segment of a path, its subscribers and its
// children. A node owns its children.
class TNoeudEvenement : public TObject
{
  XI_DECLARER_CLASSE(TNoeudEvenement, TObject)

  TNoeudEvenement(TNoeudEvenement* AParent, String AContenu);

  const String& Contenu() const { return FContenu; }
  Integer NbDesactivations() const { return FNbDesactivations; }
  TNoeudEvenement* Parent() const { return FParent; }
  Integer Niveau() const { return FNiveau; }
  const std::vector<Possede<TNoeudEvenement>>& Suffixes() const { return FSuffixes; }
  const std::vector<TypeCallbackNotification>& Callbacks() const { return FCallbacks; }

private:
  friend class TPublisher;

  String FContenu;
  // The node and its subtree are switched off while this is above 0.
  Integer FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  Integer FNiveau;
  Integer FHashContenu;
  std::vector<Possede<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
};

class TPublisher : public TObject
{
  XI_DECLARER_CLASSE(TPublisher, TObject)

  TPublisher();
  ~TPublisher() override;

  // False, adding nothing, when the same callback is already on that path.
  Boolean Abonner(const std::vector<String>& AEvenement, const TypeCallbackNotification& ACallback);
  Boolean AbonnerATout(const TypeCallbackNotification& ACallback);
  // Removes every registration of the callback on exactly that path; false
  // when there was none.
  Boolean Desabonner(const std::vector<String>& AEvenement, const TypeCallbackNotification& ACallback);
  Boolean AbonnerOuDesabonner(Boolean AAbonner, const std::vector<String>& AEvenement,
                              const TypeCallbackNotification& ACallback);
  // Forgets every subscriber; the tree stays as it is.
  void ViderAbonnes();

  // Calls the subscribers of the deepest existing node of the path, then
  // those of each ancestor up to the root. Nothing at all is delivered when
  // a node on the way is switched off. The subscribers called are those
  // registered when the call began.
  void Notifier(const std::vector<String>& AEvenement, void* AArg);

  // Switches the subtree of the path off (false) or back on (true). Calls
  // nest: two switches off need two switches on.
  void ActivationEvenement(const std::vector<String>& AEvenement, Boolean AActiver);

  const TNoeudEvenement* Racine() const { return FRacine.get(); }

private:
  struct TGardeLivraison;

  TNoeudEvenement* Chercher(const std::vector<String>& AEvenement, Boolean AHonorerDesactivation) const;
  TNoeudEvenement* TrouverOuCreer(const std::vector<String>& AEvenement);
  void Elaguer(TNoeudEvenement* ANoeud);
  void ElaguerMaintenant(TNoeudEvenement* ANoeud);
  void ElaguerDifferes();

  Possede<TNoeudEvenement> FRacine;
  // Nesting of deliveries in progress. While one runs, emptied nodes are
  // kept and pruned once the outermost delivery has ended.
  Integer FNbLivraisons = 0;
  std::vector<TNoeudEvenement*> FNoeudsAElaguer;
};

// The publisher with the standard API vocabulary and the counters that
// freeze displays and block the API.
class TPublisherStd : public TPublisher
{
  XI_DECLARER_CLASSE(TPublisherStd, TPublisher)

  // Whether API events are to be withheld at the moment.
  virtual Boolean NotificationsApiSuspendues() = 0;
  // Switch the base's event subtrees off and on, without a counter;
  // descendants add their own subtrees.
  virtual void InhiberEvenementsBase();
  virtual void DesinhiberEvenementsBase();

  // ("API", objet[, operation[, article]]): the operation is written when
  // it is not generic or an article is given; the article when not 0.
  static std::vector<String> EvenementApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID);
  static std::vector<String> EvenementApi(const std::vector<String>& ASegments);
  void NotifierApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID, void* AArg);

  // cNotifGenerique when no operation has exactly that text.
  static TypeOperation QuelleOperation(StringView AMorceauEvt);
  // The segment as a signed 32-bit decimal number; 0 when it is not one.
  static Cardinal QuelArticle(StringView AMorceauEvt);

  // Decoders of the segments a subscriber receives; an absent segment reads
  // as generic, 0 or empty.
  static Cardinal Article(std::span<const String> AEvenement);
  static TypeOperation OpEtArticle(std::span<const String> AEvenement, Cardinal& AArticle);
  static TypeOperation NetXiOpEtArticle(std::span<const String> AEvenement, Cardinal& AArticle, String& ATable);
  static TypeOperation OpEtParametre(std::span<const String> AEvenement, String& AParametre);

  void InhiberAffichage();
  void DesinhiberAffichage();

  Boolean BlocageApi() const { return FCompteurBlocageApi > 0; }
  void BloquerApi();
  void DebloquerApi();

protected:
  TPublisherStd() = default;

private:
  Integer FCompteurInhibationAffichage = 0;
  Integer FCompteurBlocageApi = 0;
};

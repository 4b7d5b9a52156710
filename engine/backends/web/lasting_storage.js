// The JavaScript half of lasting_storage.h: IDBFS mounted on one folder, read back once, written back
// on request, when the page is hidden and when it is closed. Module.savesWrittenBack counts finished
// write-backs and Module.savesPending says whether one is under way or asked for, so whoever drives
// the page can tell when a commit has reached IndexedDB.
mergeInto(LibraryManager.library, {
  $SkelvaneLasting: {
    writing: false,
    again: false,
  },

  skelvane_lasting_write_back__deps: ['$SkelvaneLasting', '$FS', '$IDBFS'],
  skelvane_lasting_write_back: function() {
    if (SkelvaneLasting.writing) {
      SkelvaneLasting.again = true;
      return;
    }
    SkelvaneLasting.writing = true;
    Module['savesPending'] = true;
    FS.syncfs(false, function(error) {
      SkelvaneLasting.writing = false;
      Module['savesPending'] = SkelvaneLasting.again;
      if (error) err('saves: cannot write back to the browser\'s storage: ' + error);
      else Module['savesWrittenBack'] = (Module['savesWrittenBack'] || 0) + 1;
      if (SkelvaneLasting.again) {
        SkelvaneLasting.again = false;
        _skelvane_lasting_write_back();
      }
    });
  },

  skelvane_lasting_open__deps: ['$SkelvaneLasting', '$FS', '$IDBFS', 'skelvane_lasting_write_back'],
  skelvane_lasting_open: function(folder, ready, context) {
    var path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
      if (error) err('saves: the browser keeps no lasting storage for this page: ' + error);
      // A hidden page may be ended without another frame; what is committed goes now.
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') _skelvane_lasting_write_back();
      });
      window.addEventListener('pagehide', function() { _skelvane_lasting_write_back(); });
      {{{ makeDynCall('vii', 'ready') }}}(context, error ? 0 : 1);
    });
  },
});

# Writes the page's service worker (service_worker.js.in) with the list of the page's files and a
# version that is a hash of them all, so that any change to any of them makes a new version.
# Run with cmake -P: -DPAGE_DIR=<built page folder> -DTEMPLATE=<service_worker.js.in> -DFILES=<a,b,...>
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(listed "'./'")
foreach(file ${FILES})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file}=${hash};")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SKELVANE_PAGE_VERSION)
set(SKELVANE_PAGE_FILES ${listed})
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
